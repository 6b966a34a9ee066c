/*
 * Counts down to a fixed end date. Each tick takes the time left from the clock instead of
 * counting ticks, so a late tick adds no drift.
 */
#include "game/ui/timers/StandardTimerView.h"

#include "display/Display.h"
#include "platform/Platform.h"
#include "platform/Time.h"

#include <limits>

namespace pelmora {

void StandardTimerView::createTimer(Milliseconds timeLeft) {
    _timer.destroy();
    _timerData = {};
    _timer = addDelayedCall(globalClock(), 1, &StandardTimerView::onUpdateTimer, 0);
    // A time from outside may be far beyond any date: such a countdown ends at the last one.
    const Milliseconds now = platform().time->now();
    // Compares by subtraction, because `now + timeLeft` could itself overflow.
    _finalDate = timeLeft > std::numeric_limits<Milliseconds>::max() - now ? std::numeric_limits<Milliseconds>::max()
                                                                           : now + timeLeft;
    onUpdateTimer();
}

void StandardTimerView::onUpdateTimer() {
    manuallyUpdateTimer(_finalDate - platform().time->now());
}

void StandardTimerView::manuallyUpdateTimer(Milliseconds timeDifference) {
    if (isDisposed()) {
        return;
    }
    _timerData.updateData(timeDifference);
    if (_timerData.isTimeExpired()) {
        // Stopped before the event goes out, so a listener may call createTimer() and keep its new
        // timer.
        _timer.destroy();
        TimerExpired.dispatch();
    }
    // Checked again, since a listener may have disposed the view.
    if (!isDisposed()) {
        updateTimerText(_timerData.getFormattedTime());
    }
}

void StandardTimerView::destroy() {
    TimerExpired.destroy();
    View::destroy();
}

} // namespace pelmora
