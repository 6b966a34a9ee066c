#pragma once

#include "display/Sprite.h"
#include "display/clock/Animatable.h"

namespace pelmora {

class Movie;

/// Plays every top-level movie that is added anywhere below a root, so that only the player has to be put on a clock.
///
/// Movies that are there before the player are not played, and a movie has one player at most.
class MoviePlayer : public Object, public Animatable {
public:
    explicit MoviePlayer(const std::shared_ptr<Sprite>& root) : _displayRoot(root) {}

    /// The latest additions first.
    void advanceTime(double dt) override;

    /// Lets go of all movies. It stays on its clock.
    void dispose();

protected:
    void build() override;

private:
    void onAdded(Sprite* root, DisplayObject* object);
    void onRemoved(Sprite* root, DisplayObject* object);

    const std::weak_ptr<Sprite> _displayRoot;
    std::vector<std::weak_ptr<Movie>> _movies; // In the order they were added.
};

} // namespace pelmora
