/*
 * Starts short sounds on channels of their own and lists the playing ones in order of starting. A
 * sound leaves the list when it is stopped or when its channel reports the end, and only the
 * second case sends the event. Going to the background turns the list into classes and positions,
 * from which new sounds are started on return.
 */
#include "framework/sound/SoundManager.h"

#include "framework/util/TweenManager.h"
#include "platform/Audio.h"
#include "platform/Platform.h"

#include <algorithm>

namespace pelmora {

namespace {

constexpr double FADE_DURATION = 1;

} // namespace

/// An object, so that a fade can aim at it and ends with it.
struct SoundManager::PlayingSound : Object {
    SoundClass soundClass;
    std::shared_ptr<SoundChannel> channel;
};

void SoundManager::build() {
    platform().audio->setAmbientMode();
}

void SoundManager::playSound(SoundClass soundClass, double fromPosition, std::optional<double> volume) {
    if (_muted) {
        return;
    }
    // Made before `play()`, because the end callback needs it. The callback holds it weakly, since
    // the sound owns the channel and a strong pointer back could keep both alive.
    auto sound = make<PlayingSound>();
    sound->soundClass = soundClass;
    sound->channel =
        platform().audio->play(effectPath(soundClass), fromPosition, volume.value_or(_volume),
                               weakly(this, [this, ended = weak(sound.get())] { onSoundEnd(ended.lock()); }));
    // A sound without a channel is never listed, so the other methods use `channel` unchecked.
    if (sound->channel) {
        _sounds.push_back(std::move(sound));
    }
}

void SoundManager::stopSound(SoundClass soundClass) {
    if (const auto sound = oldestOf(soundClass); sound != _sounds.end()) {
        (*sound)->channel->stop();
        _sounds.erase(sound);
    }
}

void SoundManager::stopAllSounds() {
    // The list is emptied before the first `stop()`, so an end reported from here on finds no
    // entry and sends no event.
    for (const auto& sound : std::exchange(_sounds, {})) {
        sound->channel->stop();
    }
}

void SoundManager::fadeOutSound(SoundClass soundClass) {
    if (const auto sound = oldestOf(soundClass); sound != _sounds.end()) {
        SoundChannel* channel = (*sound)->channel.get();
        TweenManager::removeTweens(sound->get());
        TweenManager::tween(sound->get(), FADE_DURATION)
            .property([channel] { return channel->volume(); }, [channel](double volume) { channel->setVolume(volume); },
                      0);
    }
}

void SoundManager::onDeActivate() {
    for (const auto& sound : _sounds) {
        // Only class and position are kept: a sound with its own volume, or one fading out,
        // resumes at the general volume.
        _pausedSounds.push_back({sound->soundClass, sound->channel->position()});
    }
    stopAllSounds();
}

void SoundManager::onActivate() {
    for (const PausedSound& sound : std::exchange(_pausedSounds, {})) {
        playSound(sound.soundClass, sound.position);
    }
}

void SoundManager::setMuted(bool muted) {
    _muted = muted;
    if (muted) {
        stopAllSounds();
    }
}

SoundManager::Sounds::iterator SoundManager::oldestOf(SoundClass soundClass) {
    // New sounds go to the back of the list, so the first match is the oldest.
    return std::ranges::find(_sounds, soundClass, &PlayingSound::soundClass);
}

void SoundManager::onSoundEnd(const std::shared_ptr<PlayingSound>& sound) {
    // Nothing is erased for a sound already stopped or for a null pointer, which also guards the
    // access to `sound` below.
    if (std::erase(_sounds, sound) > 0) {
        onCompleteSound.dispatch(sound->soundClass);
    }
}

} // namespace pelmora
