/*
 * Ties sounds, looked up by path, to the numbered mixer channels that play them, with one object
 * holding both for as long as the audio runs.
 */
#pragma once

#include "desktop/Handle.h"
#include "desktop/SdlSubsystem.h"
#include "platform/Audio.h"

#include <SDL_mixer.h>

#include <map>
#include <vector>

namespace pelmora {

/// Sound through SDL's mixer. Without a sound card it plays nothing and says so once.
class SdlAudio : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    std::shared_ptr<SoundChannel> play(const std::string& path, double fromPosition, double volume,
                                       Callback onEnd) override;
    [[nodiscard]] bool hasMusicPlayer() const override { return _isOpen; }
    std::unique_ptr<MusicPlayer> createMusicPlayer(MusicPlayer::ErrorHandler onError) override;

private:
    class Channel;
    using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;

    Mix_Chunk* soundAt(const std::string& path);
    [[nodiscard]] int freeChannel() const;
    void watchChannels();

    // Declared first and so destroyed last: the playing channels go, then the sounds, and only
    // then does SDL's audio shut down.
    SdlSubsystem _audio{SDL_INIT_AUDIO};
    bool _isOpen = false;
    bool _isWatching = false;
    std::map<std::string, Chunk> _sounds;
    std::map<int, std::shared_ptr<Channel>> _playing;
};

} // namespace pelmora
