#pragma once

#include "game/app/View.h"
#include "game/ui/timers/TimerData.h"

namespace pelmora {

/// Counts down to a moment of the wall clock, once a second, and hands the text to a subclass.
class StandardTimerView : public View {
public:
    /// Sent before the last text is drawn. A listener may destroy the view.
    EventSender<StandardTimerView> TimerExpired{this};

    /// One renewal, for an owner that keeps the time itself.
    void manuallyUpdateTimer(Milliseconds timeDifference);

    void destroy() override;

protected:
    /// Replaces any running countdown. The first text shows before it returns.
    void createTimer(Milliseconds timeLeft);
    virtual void updateTimerText(const std::string& /*timeText*/) {}

private:
    void onUpdateTimer();

    DCObject _timer;
    Milliseconds _finalDate = 0;
    TimerData _timerData;
};

} // namespace pelmora
