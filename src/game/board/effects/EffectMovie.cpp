/*
 * Stands in for a library movie by counting time on a clock and creating the real movie when its
 * bounds or picture are first asked for. Ends are judged from the counted time alone, so callbacks
 * come on time for movies that are not drawn.
 */
#include "game/board/effects/EffectMovie.h"

#include "animation/library/LibraryKapra.h"
#include "animation/movie/Movie.h"
#include "display/clock/AnimationClock.h"
#include "game/app/AppContext.h"
#include "game/app/Application.h"

namespace pelmora {

std::shared_ptr<EffectMovie> EffectMovie::playOnce(std::string_view symbol, AnimationClock& clock, Callback onEnd) {
    auto movie = playInLoop(symbol, clock);
    // The movie starts as a loop; the end time is what makes it stop.
    movie->_endTime = app().animLib->playTime(symbol);
    movie->_onEnd = std::move(onEnd);
    return movie;
}

std::shared_ptr<EffectMovie> EffectMovie::playInLoop(std::string_view symbol, AnimationClock& clock) {
    auto movie = make<EffectMovie>(symbol);
    clock.add(movie);
    return movie;
}

void EffectMovie::drop(std::shared_ptr<EffectMovie>& movie) {
    if (const auto dropped = std::exchange(movie, nullptr)) {
        dropped->leaveClocks();
        dropped->removeFromParent(true);
    }
}

EffectMovie::EffectMovie(std::string_view symbol) {
    setName(std::string(symbol));
    DisplayObject::setTouchable(false);
}

void EffectMovie::advanceTime(double seconds) {
    _time += seconds;
    if (_endTime && _time + TIME_TOLERANCE >= *_endTime) {
        // It leaves the clock first, so the callback is not repeated by later ticks.
        leaveClocks();
        if (_onEnd) {
            _onEnd();
        }
    }
}

const Movie& EffectMovie::caughtUp() const {
    if (!_movie) {
        _movie = app().animLib->createMovie(name());
        if (_endTime) {
            _movie->playOnce();
        }
    }
    // Passes on the whole gap at once: with 0.5 s counted and 0.2 s shown, the movie moves 0.3 s.
    // A second call in the same tick adds nothing.
    if (_time > _shownTime) {
        _movie->advanceTime(_time - _shownTime);
        _shownTime = _time;
    }
    return *_movie;
}

Rect EffectMovie::boundsUnder(const Matrix& toTarget) const {
    return caughtUp().boundsUnder(toTarget);
}

void EffectMovie::render(Painter& painter) const {
    caughtUp().render(painter);
}

} // namespace pelmora
