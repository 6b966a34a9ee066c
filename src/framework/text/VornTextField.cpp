/*
 * Refits the text after each change: the scale goes back to 1 first, so that the limit is compared
 * with the unsqueezed width.
 */
#include "framework/text/VornTextField.h"

#include "framework/device/DeviceAdapt.h"

namespace pelmora {

void VornTextField::setText(std::string text) {
    TextField::setText(std::move(text));
    updateTextPos();
}

void VornTextField::updateTextPos() {
    setScaleX(1);
    if (_maxWidth != -1 && width() > adaptSize(_maxWidth)) {
        setScaleX(adaptSize(_maxWidth) / width());
    }
    alignPivot(_alignHor, VAlign::Top);
}

} // namespace pelmora
