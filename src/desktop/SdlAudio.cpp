/*
 * Plays sounds on numbered mixer channels and streams music through SDL_mixer. Each sound file is
 * loaded once into `_sounds`, and a `Channel` plays a slice of that memory without copying it, so
 * the loaded sounds must outlast their channels. While `_playing` has entries, `watchChannels`
 * keeps posting itself, drops the channels that have fallen silent and runs their callbacks.
 */
#include "desktop/SdlAudio.h"

#include "base/Diagnostics.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Time.h"

#include <algorithm>

namespace pelmora {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BYTES_PER_SAMPLE = 4; // 16-bit stereo.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 32;

// Volumes outside 0 to 1 are clamped first; 0.5 becomes 64 of the mixer's 128.
int mixerVolume(double volume) {
    return toInt(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

// The stream borrows the bytes, which must outlive whatever reads from it.
SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

class SdlMusicPlayer : public MusicPlayer {
public:
    explicit SdlMusicPlayer(ErrorHandler onError) : _onError(std::move(onError)) {}

    void play(const std::string& path, int loops) override {
        // The old music must go before `_file` is overwritten, since it streams from those bytes.
        stop();
        _file = platform().storage->application().read(path).value_or("");
        _music.reset(Mix_LoadMUS_RW(streamOf(_file), SDL_TRUE));
        // The mixer counts plays, not repeats: 0 loops becomes 1 play and 2 become 3, while a
        // negative count means endless.
        if (!_music || Mix_PlayMusic(_music.get(), loops < 0 ? -1 : loops + 1) != 0) {
            noteProblem("missing sound: " + path);
            // The handler is captured by value, so the posted call does not depend on this player.
            platform().time->post([onError = _onError, path] { onError(1, "cannot play " + path); });
        }
    }

    void stop() override { _music.reset(); }
    void setVolume(double volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

private:
    ErrorHandler _onError;
    std::string _file; // The music streams from it.
    // Declared after `_file` so that it is destroyed first, while its bytes still exist.
    Handle<Mix_Music, Mix_FreeMusic> _music;
};

} // namespace

class SdlAudio::Channel : public SoundChannel {
public:
    // The origin is moved back by the skipped time: starting at 2000 when the clock shows 5000
    // gives 3000, so `position` begins at 2000.
    Channel(int number, const Mix_Chunk& sound, double fromPosition, double volume, Callback onEnd)
        : onEnd(std::move(onEnd)), _number(number), _origin(platform().time->elapsed() - toInt(fromPosition)) {
        // Counts whole samples before turning them into bytes, so that playback never starts
        // inside one: 500 ms is 22050 samples, or 88200 bytes. A position past the end is held at
        // the end.
        const auto skipped = std::min(toInt<Uint32>(fromPosition * SAMPLE_RATE / 1000), sound.alen / BYTES_PER_SAMPLE) *
                             BYTES_PER_SAMPLE;
        _rest.reset(Mix_QuickLoad_RAW(sound.abuf + skipped, sound.alen - skipped));
        // Set before playing, because the mixer's channel still has the volume of its previous
        // sound.
        Channel::setVolume(volume);
        Mix_PlayChannel(_number, _rest.get(), 0);
    }

    /// Freeing a chunk halts the channel that plays it.
    void stop() override {
        _rest.reset();
        // A stopped channel stays in `_playing` until the next watch, which then finds no callback
        // to run.
        onEnd = nullptr;
    }

    [[nodiscard]] double volume() const override { return _volume; }

    void setVolume(double volume) override {
        _volume = volume;
        // Once stopped, the number may belong to another sound, whose volume must not change.
        if (_rest) {
            Mix_Volume(_number, mixerVolume(volume));
        }
    }

    [[nodiscard]] double position() const override { return static_cast<double>(platform().time->elapsed() - _origin); }

    Callback onEnd;

private:
    const int _number;
    const Milliseconds _origin;
    double _volume = 1;
    Chunk _rest;
};

SdlAudio::SdlAudio() {
    // No changes allowed: SDL converts for the device, and a position stays a simple count of bytes.
    _isOpen = _audio.isRunning() && Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (_isOpen) {
        Mix_AllocateChannels(CHANNEL_COUNT);
    } else {
        trace(std::string("No sound: ") + SDL_GetError());
    }
}

SdlAudio::~SdlAudio() {
    // Callers may still hold these channels, so dropping the map would not free their chunks. They
    // must be stopped before the sounds they borrow from are cleared and the mixer closes.
    for (const auto& [number, channel] : _playing) {
        channel->stop();
    }
    _sounds.clear();
    if (_isOpen) {
        Mix_CloseAudio();
        Mix_Quit();
    }
}

std::shared_ptr<SoundChannel> SdlAudio::play(const std::string& path, double fromPosition, double volume,
                                             Callback onEnd) {
    const Mix_Chunk* sound = _isOpen ? soundAt(path) : nullptr;
    const int number = freeChannel();
    if (sound == nullptr || number == CHANNEL_COUNT) {
        return nullptr;
    }
    _playing[number] = std::make_shared<Channel>(number, *sound, fromPosition, volume, std::move(onEnd));
    // Keeps a single chain of watches going, however many sounds start.
    if (!std::exchange(_isWatching, true)) {
        platform().time->post([this] { watchChannels(); });
    }
    return _playing[number];
}

std::unique_ptr<MusicPlayer> SdlAudio::createMusicPlayer(MusicPlayer::ErrorHandler onError) {
    return std::make_unique<SdlMusicPlayer>(std::move(onError));
}

Mix_Chunk* SdlAudio::soundAt(const std::string& path) {
    // A sound that fails to load stays in the map as null, so it is read and reported only once.
    const auto [entry, isNew] = _sounds.try_emplace(path);
    if (isNew) {
        const std::string file = platform().storage->application().read(path).value_or("");
        entry->second.reset(Mix_LoadWAV_RW(streamOf(file), SDL_TRUE));
        if (!entry->second) {
            noteProblem("missing sound: " + path);
        }
    }
    return entry->second.get();
}

// Gives the lowest unused number; with 0 to 31 taken it gives 32, which `play` takes as no room.
int SdlAudio::freeChannel() const {
    int number = 0;
    while (_playing.contains(number)) {
        ++number;
    }
    return number;
}

void SdlAudio::watchChannels() {
    // Callbacks wait until the map is settled, because one may call `play` and change it.
    std::vector<std::shared_ptr<Channel>> ended;
    std::erase_if(_playing, [&](const auto& entry) {
        if (Mix_Playing(entry.first) != 0) {
            return false;
        }
        ended.push_back(entry.second);
        return true;
    });
    // Updated before the callbacks, so that a sound started by one of them begins a new watch if
    // none is pending.
    _isWatching = !_playing.empty();
    if (_isWatching) {
        platform().time->post([this] { watchChannels(); });
    }
    for (const auto& channel : ended) {
        // Copied because `stop` clears the original.
        const Callback onEnd = channel->onEnd;
        channel->stop();
        if (onEnd) {
            guarded(onEnd);
        }
    }
}

} // namespace pelmora
