#pragma once

#include "animation/movie/Timeline.h"

namespace pelmora {

class LibraryKapra;
class MoviePlayer;

/// A keyframe animation of a library. Its owner keeps it, puts it on a clock and disposes it.
class Movie : public Timeline {
public:
    /// The library is needed only until the movie is built.
    Movie(std::shared_ptr<const MovieMold> src, double frameRate, LibraryKapra& library);

    /// Each label that the playhead passes or lands on. The frame is drawn by then.
    EventSender<Movie, std::string> labelPassed{this};

    /// An advance has left the movie stopped. A movie of one frame never completes.
    EventSender<Movie> completeEvent{this};

    /// Around what the current keyframes show, hidden or not.
    [[nodiscard]] Rect boundsUnder(const Matrix& toTarget) const override;

    void dispose() override;

protected:
    void build() override;
    void onLabelPassed(const std::string& label) override;
    void onComplete() override { completeEvent.dispatch(); }

private:
    friend class MoviePlayer;

    LibraryKapra* _library;
    std::weak_ptr<MoviePlayer> _player;
};

} // namespace pelmora
