/*
 * Draws countdown text, alone or on a plate. The base class hands each new text to
 * `updateTimerText`, and the plate passes the inner timer's expiry on as its own.
 */
#include "game/ui/timers/TimerElement.h"

#include "framework/display/ImageUtil.h"
#include "game/ui/Layout.h"

namespace pelmora {

void TimerElement::build() {
    StandardTimerView::build();
    createContent();
    _timerText = addText(*content, "2d 00:00", {}, {.size = 1.0 * _fontSize, .color = _color, .align = HAlign::Center});
}

void TimerElement::updateTimerText(const std::string& timeText) {
    _timerText->setText(timeText);
    // Checked at every renewal, as the width varies with the text.
    if (content->width() > adaptSize(_maxTextWidth)) {
        ImageUtil::scaleImage(*content, _maxTextWidth);
    }
    // Centred last, because new text or scaling moves the middle.
    content->alignPivot(HAlign::Center, VAlign::Top);
}

void TimerBlockWithBack::build() {
    View::build();
    createContent();
    addStaticMovie(*content, "c_blue");
    _timer = make<TimerElement>(430, 60, WHITE);
    addAt(*content, _timer->content, {260, 28});
    _timer->TimerExpired.addListener(this, [this] { TimerExpired.dispatch(); });
}

void TimerBlockWithBack::destroy() {
    TimerExpired.destroy();
    _timer->destroy();
    View::destroy();
}

} // namespace pelmora
