/*
 * Builds a box whose tick follows `_isSelected`. A tap flips the state and then tells the
 * listeners, while a change from code is silent.
 */
#include "game/dialogs/settings/CheckBox2.h"

#include "game/dialogs/DialogTools.h"

namespace pelmora {

void CheckBox2::build() {
    createContent(nullptr, adaptSize(_pos));
    content->addChild(ButtonUtil::createButton("check_markBg", "", {}, {this, &CheckBox2::onTap}));
    _tick = addImage(*content, "done_icon", {8, 12});
    setIsSelected(false);
}

void CheckBox2::setIsSelected(bool isSelected) {
    _isSelected = isSelected;
    _tick->setVisible(isSelected);
}

void CheckBox2::showLabel(const std::string& text, double maxWidth, Point center) {
    constexpr Point BESIDE_BOX{100, 42};
    // The old label goes first, so that the centring below measures the box with the new one
    // alone. That centring replaces the position given to the constructor.
    freeImageObject(_label);
    _label = addAnchored(*content, makeText(text, {.color = DARK_TEXT, .maxWidth = maxWidth}), BESIDE_BOX, HAlign::Left,
                         VAlign::Center);
    anchor(*content, center, HAlign::Center, VAlign::Center);
}

void CheckBox2::onTap() {
    playClick();
    setIsSelected(!_isSelected);
    onValueChanged.dispatch();
}

} // namespace pelmora
