#pragma once

#include <SDL.h>

namespace pelmora {

/// Keeps a part of SDL running while it lives, if that part could be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags) : _flags(flags), _isRunning(SDL_InitSubSystem(flags) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    ~SdlSubsystem() {
        if (_isRunning) {
            SDL_QuitSubSystem(_flags);
        }
        if (SDL_WasInit(0) == 0) {
            SDL_Quit();
        }
    }

    [[nodiscard]] bool isRunning() const { return _isRunning; }

private:
    const Uint32 _flags;
    const bool _isRunning;
};

} // namespace pelmora
