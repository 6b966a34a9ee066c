#pragma once

#include "base/EventSender.h"
#include "framework/sound/AlternativeDroidAudioIntruder.h"

#include <optional>

namespace pelmora {

class SoundChannel;

/// Loops one piece of music at a time and fades from piece to piece.
///
/// It uses the media player when `AlternativeDroidAudioIntruder` has one, and else an ordinary sound channel, which it
/// starts anew at each end.
class MusicManager : public Object, public AudioEmitter {
public:
    static constexpr double MAX_VOLUME = 0.5;
    static constexpr double FADE_DURATION = 1;

    ~MusicManager() override;

    /// Makes a piece the current one; the one that is current already plays on.
    void playLoop(SoundClass musicClass, double fadeDuration = FADE_DURATION);

    /// Unmutes on the way back from the background, and starts the current piece from its beginning.
    void replayCurrentMusic();

    /// Fades the piece out and forgets it.
    void stop();

    /// Lower the music a little for a jingle and raise it again, both at once.
    void fadeOut();
    void fadeIn();

    [[nodiscard]] bool muted() const { return _muted; }
    void setMuted(bool muted);

    [[nodiscard]] double volume() const { return _volume; }
    void setVolume(double volume);

    [[nodiscard]] bool isPlaying() const;

    /// The piece has ended on a sound channel and begun again.
    EventSender<MusicManager> onCompleted{this};

private:
    void start();
    void fadeTo(double volume, double duration, Callback onFaded = {});
    void fadeAway(double duration, Callback onSilent);
    void takeOverIncoming();
    void stopOutput();
    void onChannelEnd();

    double _volume = MAX_VOLUME;
    double _fadeDuration = FADE_DURATION;
    bool _muted = false;
    bool _repeatsAtEnd = false;
    std::shared_ptr<SoundChannel> _channel;
    std::optional<SoundClass> _musicClass;
    std::optional<SoundClass> _newIncomeMusicClass; // Waits while the current piece fades out.
};

} // namespace pelmora
