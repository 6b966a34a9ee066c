#pragma once

#include "framework/sound/AudioEmitter.h"

namespace pelmora {

/// The game's audio switches: its music goes through the media player wherever there is one.
class AudioConfig : public IAudioConfig {
public:
    [[nodiscard]] bool useExternalAudioExtensions() const override { return true; }
    [[nodiscard]] bool useMediaPlayerForMusic() const override { return true; }
};

} // namespace pelmora
