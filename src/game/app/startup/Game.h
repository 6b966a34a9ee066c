#pragma once

#include "display/Sprite.h"

namespace pelmora {

/// The root of all that the game shows. Its coordinates are stage units.
class Game : public Sprite {
public:
    /// Scales the root to the surface and starts the application on it.
    void launchApp();
};

} // namespace pelmora
