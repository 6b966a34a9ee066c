#pragma once

#include "framework/sound/Sound.h"

#include <string>

namespace pelmora {

/// The switches that decide how music is played.
class IAudioConfig {
public:
    virtual ~IAudioConfig() = default;

    [[nodiscard]] virtual bool useExternalAudioExtensions() const = 0;
    [[nodiscard]] virtual bool useMediaPlayerForMusic() const = 0;
};

/// The base of the audio managers: it knows where a sound class keeps its file.
class AudioEmitter {
protected:
    static std::string getClassName(SoundClass soundClass) { return std::string(soundClass.name); }
    static std::string effectPath(SoundClass effect) { return "assets/sounds/" + getClassName(effect) + ".ogg"; }
    static std::string musicPath(SoundClass music) {
        return "assets/assets_android_only/ogg/" + getClassName(music) + ".ogg";
    }
};

} // namespace pelmora
