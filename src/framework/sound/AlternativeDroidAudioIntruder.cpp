/*
 * Plays music through the platform's own player when the audio settings allow it and such a player
 * exists. All functions share one state: initialise fills it, playMusicFromClass and stopMusic
 * switch its playing flag, and reset empties it. Without a player, the play, volume and stop calls
 * do nothing.
 */
#include "framework/sound/AlternativeDroidAudioIntruder.h"

#include "base/Diagnostics.h"
#include "platform/Audio.h"
#include "platform/Platform.h"

#include <fmt/format.h>

#include <algorithm>

namespace pelmora {

namespace {

// The loudest the player is set to: 0.8 becomes 0.5, while 0.3 stays.
constexpr double MAX_PLAYER_VOLUME = 0.5;

struct MediaState {
    bool isAllowed = false;
    bool isMusicPlaying = false;
    std::unique_ptr<MusicPlayer> player;
};

MediaState& state() {
    static MediaState media;
    return media;
}

void onPlayerError(int code, const std::string& description) {
    trace(fmt::format("vorn: Error playing music file: {}    {}", code, description));
}

} // namespace

void AlternativeDroidAudioIntruder::initialise(const IAudioConfig& audioConfig) {
    // Drops the former player and flags, so initialise can be called again.
    reset();
    state().isAllowed = audioConfig.useExternalAudioExtensions();
    if (!isAllowed() || !audioConfig.useMediaPlayerForMusic() || !platform().audio->hasMusicPlayer()) {
        return;
    }
    try {
        state().player = platform().audio->createMusicPlayer(onPlayerError);
    } catch (const std::exception& error) {
        // A failed creation leaves the player null, which isMusicAvailable reports as no music;
        // isAllowed keeps its value.
        trace(fmt::format("vorn: MUSIC ERROR {}", error.what()));
    }
}

void AlternativeDroidAudioIntruder::reset() {
    state() = {};
}

bool AlternativeDroidAudioIntruder::isMusicAvailable() {
    return state().player != nullptr;
}

bool AlternativeDroidAudioIntruder::isAllowed() {
    return state().isAllowed;
}

bool AlternativeDroidAudioIntruder::isMusicPlaying() {
    return state().isMusicPlaying;
}

void AlternativeDroidAudioIntruder::playMusicFromClass(SoundClass soundClass, int loops) {
    // A second call is ignored until stopMusic or reset clears the flag, so changing the track
    // takes a stop first.
    if (isMusicAvailable() && !isMusicPlaying()) {
        state().player->stop();
        state().player->play(musicPath(soundClass), loops);
        state().isMusicPlaying = true;
    }
}

void AlternativeDroidAudioIntruder::setVolumeOfMusic(double volume) {
    // A volume given before the music starts is dropped, not remembered.
    if (isMusicPlaying()) {
        state().player->setVolume(std::min(volume, MAX_PLAYER_VOLUME));
    }
}

void AlternativeDroidAudioIntruder::stopMusic() {
    if (isMusicAvailable()) {
        state().player->stop();
        state().isMusicPlaying = false;
    }
}

} // namespace pelmora
