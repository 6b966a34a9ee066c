#pragma once

#include "display/DisplayObject.h"
#include "display/clock/Animatable.h"

namespace pelmora {

class AnimationClock;
class Movie;

/// A movie of the main library that only counts time until it is drawn. A game that nobody watches sets off thousands
/// of them, so their layers are neither built nor moved without need.
class EffectMovie : public DisplayObject, public Animatable {
public:
    // Each puts the movie on the clock. Whoever shows it keeps it alive.
    static std::shared_ptr<EffectMovie> playOnce(std::string_view symbol, AnimationClock& clock, Callback onEnd = {});
    static std::shared_ptr<EffectMovie> playInLoop(std::string_view symbol, AnimationClock& clock);

    /// Takes a movie, if there is one, off its clock and its parent, and forgets it.
    static void drop(std::shared_ptr<EffectMovie>& movie);

    explicit EffectMovie(std::string_view symbol);

    void advanceTime(double seconds) override;
    [[nodiscard]] Rect boundsUnder(const Matrix& toTarget) const override;
    void render(Painter& painter) const override;

private:
    [[nodiscard]] const Movie& caughtUp() const;

    /// None for a loop.
    std::optional<double> _endTime;
    Callback _onEnd;
    double _time = 0;
    mutable double _shownTime = 0;
    mutable std::shared_ptr<Movie> _movie;
};

} // namespace pelmora
