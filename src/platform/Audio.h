#pragma once

#include "base/Callback.h"

#include <memory>
#include <string>

namespace pelmora {

/// One playing sound. It plays to its end whether or not anybody keeps it.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    /// A stopped channel reports no end.
    virtual void stop() = 0;

    [[nodiscard]] virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;

    /// Milliseconds from the start of the sound.
    [[nodiscard]] virtual double position() const = 0;
};

/// Streams one file at a time and loops it without a gap.
class MusicPlayer {
public:
    using ErrorHandler = std::function<void(int code, const std::string& description)>;

    virtual ~MusicPlayer() = default;

    /// `loops` is the number of repeats, -1 for ever. A failure goes to the error handler, later.
    virtual void play(const std::string& path, int loops) = 0;
    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;
};

/// Sound output. Paths name Ogg files in the install folder; volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// Starts a sound `fromPosition` milliseconds in. Gives nothing when no channel is free, there is no sound card or
    /// the file is missing. `onEnd` comes between frames.
    virtual std::shared_ptr<SoundChannel> play(const std::string& path, double fromPosition, double volume,
                                               Callback onEnd) = 0;

    [[nodiscard]] virtual bool hasMusicPlayer() const = 0;
    virtual std::unique_ptr<MusicPlayer> createMusicPlayer(MusicPlayer::ErrorHandler onError) = 0;

    /// Lets the game's sound mix with that of other programs, where a device tells the two apart.
    virtual void setAmbientMode() {}
};

} // namespace pelmora
