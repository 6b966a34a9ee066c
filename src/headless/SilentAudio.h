#pragma once

#include "base/Numbers.h"
#include "platform/Audio.h"

#include <deque>
#include <set>

namespace pelmora {

/// Audio that nobody hears: it keeps time like a sound card and remembers what it was asked to play.
class SilentAudio : public Audio {
public:
    static constexpr Milliseconds SOUND_LENGTH = 1000;

    std::deque<std::string> played; ///< The paths of the latest sounds, oldest first.
    std::string music;              ///< The path that the music player plays, if any.
    double musicVolume = 1;
    bool offersMusicPlayer = true;

    std::shared_ptr<SoundChannel> play(const std::string& path, double fromPosition, double volume,
                                       Callback onEnd) override;
    [[nodiscard]] bool hasMusicPlayer() const override { return offersMusicPlayer; }
    std::unique_ptr<MusicPlayer> createMusicPlayer(MusicPlayer::ErrorHandler onError) override;

    /// Notes a file that the install folder lacks as a problem, looking for each only once.
    void checkExists(const std::string& path);

private:
    std::set<std::string> _checked;
};

} // namespace pelmora
