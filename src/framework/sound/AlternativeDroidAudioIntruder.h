#pragma once

#include "framework/sound/AudioEmitter.h"

#include <memory>

namespace pelmora {

/// Plays music through the device's media player, which loops a file without a gap, where there is one.
class AlternativeDroidAudioIntruder : public AudioEmitter {
public:
    /// Decides for the whole run whether the media player is used.
    static void initialise(const IAudioConfig& audioConfig);

    /// Lets go of the player and forgets the decision. The music manager does this when it goes.
    static void reset();

    [[nodiscard]] static bool isMusicAvailable();
    [[nodiscard]] static bool isAllowed();
    [[nodiscard]] static bool isMusicPlaying();

    /// Does nothing while a piece plays. -1 loops for ever.
    static void playMusicFromClass(SoundClass soundClass, int loops = -1);

    /// Capped at 0.5, and applied only while a piece plays.
    static void setVolumeOfMusic(double volume);
    static void stopMusic();
};

} // namespace pelmora
