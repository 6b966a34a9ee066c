/*
 * Advances the movies below a display root from a single clock entry. The listeners set in build
 * record a movie that enters the subtree, unless it already has a player or its parent is a movie,
 * and drop it when it leaves. The list and each movie's _player have to agree, since advanceTime
 * relies on that link; so adding, removing and disposing change both.
 */
#include "animation/movie/MoviePlayer.h"

#include "animation/movie/Movie.h"

#include <ranges>

namespace pelmora {

namespace {

/// Visits the movies of a subtree from the top down, and never looks inside a movie.
template <class Visitor>
void forEachMovie(DisplayObject& object, const Visitor& visit) {
    if (auto* movie = dynamic_cast<Movie*>(&object)) {
        visit(*movie);
    } else if (const auto* container = dynamic_cast<Sprite*>(&object)) {
        // Reversed here and read backwards by advanceTime, so among the movies of one added
        // subtree the first child is advanced first.
        for (const auto& child : std::views::reverse(container->children())) {
            forEachMovie(*child, visit);
        }
    }
}

} // namespace

void MoviePlayer::build() {
    const std::shared_ptr root(_displayRoot);
    root->descendantAddedEvent.addListener(this, &MoviePlayer::onAdded);
    root->descendantRemovedEvent.addListener(this, &MoviePlayer::onRemoved);
}

void MoviePlayer::advanceTime(double dt) {
    // A copy: a movie's handlers may add and remove movies.
    for (const auto& tracked : std::vector(_movies.rbegin(), _movies.rend())) {
        // A handler run earlier in this loop may have removed the movie. It is still in the copy
        // then, but its link is gone.
        if (const auto movie = tracked.lock(); movie && movie->_player.lock().get() == this) {
            movie->advanceTime(dt);
        }
    }
}

void MoviePlayer::dispose() {
    if (const auto root = _displayRoot.lock()) {
        root->descendantAddedEvent.removeListeners(this);
        root->descendantRemovedEvent.removeListeners(this);
    }
    for (const auto& tracked : std::exchange(_movies, {})) {
        if (const auto movie = tracked.lock()) {
            movie->_player.reset();
        }
    }
}

void MoviePlayer::onAdded(Sprite* /*root*/, DisplayObject* object) {
    forEachMovie(*object, [this](Movie& movie) {
        // Expired also covers a former player that was destroyed, so this one can take over.
        if (movie._player.expired() && dynamic_cast<Movie*>(movie.parent()) == nullptr) {
            movie._player = weak(this);
            _movies.push_back(weak(&movie));
        }
    });
}

void MoviePlayer::onRemoved(Sprite* /*root*/, DisplayObject* object) {
    forEachMovie(*object, [this](Movie& movie) {
        if (movie._player.lock().get() == this) {
            movie._player.reset();
            std::erase_if(_movies, [&](const auto& tracked) { return tracked.lock().get() == &movie; });
        }
    });
}

} // namespace pelmora
