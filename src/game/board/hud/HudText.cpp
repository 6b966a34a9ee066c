/*
 * Shows one centred line of text by replacing its inner text field whenever the text changes, so
 * that size and width limit are applied afresh.
 */
#include "game/board/hud/HudText.h"

#include "display/text/TextField.h"
#include "framework/device/DeviceAdapt.h"
#include "framework/text/TextUtil.h"

namespace pelmora {

HudText::HudText(const std::string& text, Point topCenter, Style style) : _style(style) {
    setPosition(adaptSize(topCenter));
    setTouchable(false);
    show(text);
}

void HudText::setText(const std::string& text) {
    // Building a field is wasted work for equal text, and callers may repeat themselves.
    if (text != _field->text()) {
        show(text);
    }
}

void HudText::show(const std::string& text) {
    removeChild(_field, true);
    _field = addChild(TextUtil::createTxt(Point{}, text, TextGetter::mainType, _style.size, _style.color,
                                          HAlign::Center, _style.maxWidth));
}

} // namespace pelmora
