#pragma once

#include "base/EventSender.h"
#include "framework/sound/AudioEmitter.h"

#include <optional>
#include <vector>

namespace pelmora {

/// Plays the short sounds, and keeps track of them so that they can be stopped, paused and resumed.
class SoundManager : public Object, public AudioEmitter {
public:
    /// Plays a new instance once, `fromPosition` milliseconds in. A sound asked for while muted is lost.
    void playSound(SoundClass soundClass, double fromPosition = 0, std::optional<double> volume = std::nullopt);

    /// Stops the oldest playing instance of the class.
    void stopSound(SoundClass soundClass);
    void stopAllSounds();

    /// Fades the oldest playing instance of the class to silence; it still ends in its own time.
    void fadeOutSound(SoundClass soundClass);

    /// Pauses everything when the game goes to the background, and resumes it on the way back.
    void onDeActivate();
    void onActivate();

    /// For sounds started later without a volume of their own.
    [[nodiscard]] double volume() const { return _volume; }
    void setVolume(double volume) { _volume = volume; }

    [[nodiscard]] bool muted() const { return _muted; }
    void setMuted(bool muted);

    /// A sound has ended by itself.
    EventSender<SoundManager, SoundClass> onCompleteSound{this};

protected:
    void build() override;

private:
    struct PlayingSound;
    using Sounds = std::vector<std::shared_ptr<PlayingSound>>;

    struct PausedSound {
        SoundClass soundClass;
        double position;
    };

    Sounds::iterator oldestOf(SoundClass soundClass);
    void onSoundEnd(const std::shared_ptr<PlayingSound>& sound);

    double _volume = 1;
    bool _muted = false;
    Sounds _sounds;
    std::vector<PausedSound> _pausedSounds;
};

} // namespace pelmora
