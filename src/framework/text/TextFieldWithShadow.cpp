/*
 * Stacks two ready-made text fields, the back one added first so that the front one covers it, and
 * keeps their texts equal.
 */
#include "framework/text/TextFieldWithShadow.h"

#include "framework/device/DeviceAdapt.h"

namespace pelmora {

void TextFieldWithShadow::build() {
    Sprite::build();
    addChild(backTextField);
    addChild(frontTextField);
}

void TextFieldWithShadow::setText(const std::string& text) {
    backTextField->setText(text);
    frontTextField->setText(text);
}

void TextFieldWithShadow::setShadowStyle(Color color, double alpha, double offsetX, double offsetY) {
    backTextField->editFormat().color = color;
    backTextField->setAlpha(alpha);
    // Measured from the front field, so call this again after moving that field.
    backTextField->setPosition(frontTextField->position() + adaptSize(Point{offsetX, offsetY}));
}

} // namespace pelmora
