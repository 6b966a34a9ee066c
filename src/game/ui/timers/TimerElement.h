#pragma once

#include "display/Color.h"
#include "game/ui/timers/StandardTimerView.h"

namespace pelmora {

class TextField;

/// A countdown as one text, which shrinks to fit a width in design pixels. `content` hangs from its top centre.
class TimerElement : public StandardTimerView {
public:
    explicit TimerElement(int maxWidth, int fontSize = 52, Color color = 0xCF8E47)
        : _maxTextWidth(maxWidth), _fontSize(fontSize), _color(color) {}

    void StartTimer(Milliseconds timeLeftMs) { createTimer(timeLeftMs); }

protected:
    void build() override;
    void updateTimerText(const std::string& timeText) override;

private:
    const int _maxTextWidth;
    const int _fontSize;
    const Color _color;
    std::shared_ptr<TextField> _timerText;
};

/// A countdown on a blue plate.
class TimerBlockWithBack : public View {
public:
    EventSender<TimerBlockWithBack> TimerExpired{this};

    void StartTimer(Milliseconds timeForTimer) { _timer->StartTimer(timeForTimer); }
    void destroy() override;

protected:
    void build() override;

private:
    std::shared_ptr<TimerElement> _timer;
};

} // namespace pelmora
