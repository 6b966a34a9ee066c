#pragma once

#include "game/app/startup/PackLoader.h"

#include <optional>

namespace pelmora {

class Screen;
struct ScreenPack;

/// Keeps the asset pack of the current screen, and no other, in memory.
class ResourceManager : public PackLoader {
public:
    /// Prepares the pack of an incoming screen. `loadedEvent` follows, at once when there is nothing to load.
    void loadResource(const Screen& screen);

    /// Starts decoding the pictures of the pack that `loadResource` will load for this screen.
    void prefetch(const Screen& screen) const;

private:
    [[nodiscard]] bool keepsPackFor(const Screen& screen) const;
    void unpack(const ScreenPack& pack);

    /// The screen whose pack the next change may keep. A pack is kept once, and then loaded anew.
    std::optional<std::string> _currentScreenName;
};

} // namespace pelmora
