/*
 * Plays one looping piece of music through either the media player or a sound channel, and fades
 * between pieces. The current piece and the one waiting for its turn are held apart: a switch
 * fades the old piece to silence, and only then does `start()` move the waiting one into place and
 * fade it in. One tween on the manager drives the volume, so a new fade takes the place of the
 * running one together with its callback. While muted, a requested piece is only remembered, and
 * unmuting starts it.
 */
#include "framework/sound/MusicManager.h"

#include "framework/util/TweenManager.h"
#include "platform/Audio.h"
#include "platform/Platform.h"

namespace pelmora {

namespace {

using MediaPlayer = AlternativeDroidAudioIntruder;

constexpr double JINGLE_VOLUME = 0.4;

} // namespace

MusicManager::~MusicManager() {
    MediaPlayer::reset();
}

void MusicManager::playLoop(SoundClass musicClass, double fadeDuration) {
    _fadeDuration = fadeDuration;
    if (musicClass == _musicClass) {
        // Asked for again while it fades out for another piece: it is the one to come back.
        if (_newIncomeMusicClass) {
            _newIncomeMusicClass = musicClass;
        }
    } else if (_muted) {
        _musicClass = musicClass;
    } else if (!_musicClass) {
        _musicClass = musicClass;
        start();
    } else {
        // A later request overwrites the waiting piece: with A playing, B and then C asked for in
        // one fade, only C starts.
        _newIncomeMusicClass = musicClass;
        fadeAway(_fadeDuration, weakly(this, &MusicManager::start));
    }
}

void MusicManager::replayCurrentMusic() {
    const bool wasMuted = std::exchange(_muted, false);
    // A sound channel that was not muted has played on; one that was has to be started like the media player.
    if (_musicClass && (wasMuted || MediaPlayer::isMusicAvailable())) {
        _fadeDuration = FADE_DURATION;
        start();
    }
}

void MusicManager::stop() {
    // Cleared before the fade, so a `playLoop()` during it takes the branch for no current piece
    // and starts at once.
    _musicClass = _newIncomeMusicClass = std::nullopt;
    fadeAway(FADE_DURATION, weakly(this, &MusicManager::stopOutput));
}

void MusicManager::fadeOut() {
    setVolume(JINGLE_VOLUME);
}

void MusicManager::fadeIn() {
    setVolume(MAX_VOLUME);
}

void MusicManager::setMuted(bool muted) {
    if (muted == std::exchange(_muted, muted)) {
        return;
    }
    if (muted) {
        // The mute fade ends in `stopOutput()`, not `start()`, so a waiting piece must become
        // current here or unmuting would bring back the old one.
        takeOverIncoming();
        fadeAway(FADE_DURATION, weakly(this, &MusicManager::stopOutput));
    } else if (_musicClass) {
        start();
    }
}

void MusicManager::setVolume(double volume) {
    _volume = volume;
    if (MediaPlayer::isMusicAvailable()) {
        MediaPlayer::setVolumeOfMusic(volume);
    } else if (_channel) {
        _channel->setVolume(volume);
    }
}

bool MusicManager::isPlaying() const {
    return MediaPlayer::isMusicPlaying() || _channel != nullptr;
}

void MusicManager::start() {
    TweenManager::removeTweens(this);
    // Has to come before playing, because the media player ignores a request while a piece plays.
    stopOutput();
    takeOverIncoming();
    if (MediaPlayer::isMusicAvailable()) {
        MediaPlayer::playMusicFromClass(_musicClass.value());
    } else {
        _channel =
            platform().audio->play(musicPath(_musicClass.value()), 0, 0, weakly(this, &MusicManager::onChannelEnd));
        _repeatsAtEnd = true;
    }
    if (isPlaying()) {
        // Set after playback has begun, as the media player takes a volume only then; it also
        // gives the fade its starting point.
        setVolume(0);
        fadeTo(MAX_VOLUME, _fadeDuration);
    }
}

void MusicManager::fadeTo(double volume, double duration, Callback onFaded) {
    TweenManager::removeTweens(this);
    TweenManager::tween(this, duration, 0, TweenManager::LINEAR, std::move(onFaded))
        .property([this] { return _volume; }, [this](double value) { setVolume(value); }, volume);
}

void MusicManager::fadeAway(double duration, Callback onSilent) {
    _repeatsAtEnd = false;
    fadeTo(0, duration, std::move(onSilent));
}

void MusicManager::takeOverIncoming() {
    if (_newIncomeMusicClass) {
        _musicClass = std::exchange(_newIncomeMusicClass, std::nullopt);
    }
}

void MusicManager::stopOutput() {
    MediaPlayer::stopMusic();
    if (const auto channel = std::exchange(_channel, nullptr)) {
        channel->stop();
    }
}

void MusicManager::onChannelEnd() {
    _channel = nullptr;
    // False during a fade to silence, so a piece that reaches its end in the middle of one is not
    // started again.
    if (_repeatsAtEnd) {
        start();
        onCompleted.dispatch();
    }
}

} // namespace pelmora
