/*
 * Imitates playback without sound. Each effect gets a channel that reads its position off the
 * platform's clock and a timer that reports its end, while the music player just writes its path
 * and volume into the shared `SilentAudio`. Both routes check that the file exists.
 */
#include "headless/SilentAudio.h"

#include "base/Diagnostics.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Time.h"

namespace pelmora {

namespace {

constexpr std::size_t REMEMBERED_SOUNDS = 200;

class SilentChannel : public SoundChannel {
public:
    // Backdates the start: playing from 300 at elapsed 5000 gives an origin of 4700, so at 5200
    // the position reads 500.
    SilentChannel(double fromPosition, double volume)
        : _origin(platform().time->elapsed() - toInt(fromPosition)), _volume(volume) {}

    void stop() override { _isStopped = true; }
    [[nodiscard]] double volume() const override { return _volume; }
    void setVolume(double volume) override { _volume = volume; }
    [[nodiscard]] double position() const override { return static_cast<double>(platform().time->elapsed() - _origin); }
    [[nodiscard]] bool isStopped() const { return _isStopped; }

private:
    Milliseconds _origin;
    double _volume;
    bool _isStopped = false;
};

class SilentMusicPlayer : public MusicPlayer {
public:
    // Holds a plain reference, so the audio must outlive the player.
    explicit SilentMusicPlayer(SilentAudio& audio) : _audio(audio) {}

    void play(const std::string& path, int /*loops*/) override {
        _audio.checkExists(path);
        _audio.music = path;
    }

    void stop() override { _audio.music.clear(); }
    void setVolume(double volume) override { _audio.musicVolume = volume; }

private:
    SilentAudio& _audio;
};

} // namespace

std::shared_ptr<SoundChannel> SilentAudio::play(const std::string& path, double fromPosition, double volume,
                                                Callback onEnd) {
    checkExists(path);
    played.push_back(path);
    // Drops the oldest path, so a long run does not grow the list without end.
    if (played.size() > REMEMBERED_SOUNDS) {
        played.pop_front();
    }
    auto channel = std::make_shared<SilentChannel>(fromPosition, volume);
    // Started at 300, a sound ends after 700 ms. The timer shares the channel, so a stop is still
    // noticed after the caller has let the channel go.
    platform().time->setTimeout(SOUND_LENGTH - toInt(fromPosition), [channel, onEnd = std::move(onEnd)] {
        if (!channel->isStopped() && onEnd) {
            onEnd();
        }
    });
    return channel;
}

std::unique_ptr<MusicPlayer> SilentAudio::createMusicPlayer(MusicPlayer::ErrorHandler /*onError*/) {
    return std::make_unique<SilentMusicPlayer>(*this);
}

void SilentAudio::checkExists(const std::string& path) {
    if (_checked.insert(path).second && !platform().storage->application().exists(path)) {
        noteProblem("missing sound: " + path);
    }
}

} // namespace pelmora
