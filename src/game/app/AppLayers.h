#pragma once

#include "display/Sprite.h"

namespace pelmora {

/// The root's layers, from the back to the front. Reached as `appLayers()`.
class AppLayers {
public:
    explicit AppLayers(Sprite& root);

    const std::shared_ptr<Sprite> screen;
    const std::shared_ptr<Sprite> dialog;
    const std::shared_ptr<Sprite> diamond; ///< Counters and tips that show above dialogs.
    const std::shared_ptr<Sprite> gate;
    const std::shared_ptr<Sprite> fps;
    const std::shared_ptr<Sprite> cheat;
    const std::shared_ptr<Sprite> superDialog; ///< Dialogs that show even above the gate, and the input blocker.
};

} // namespace pelmora
