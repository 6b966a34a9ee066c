/*
 * Checks the managers for effects and for music, first against a silent host and then against the
 * real mixer. With the silent host, time is the host's own clock, so ends and fade volumes can be
 * predicted exactly. The recorded tests need two clocks: the host's moves the fades, while real
 * time lets the mixer write samples to a file. Music tests set up the audio switches before a
 * piece is played, and one of them repeats that after taking the music player away.
 */
#include "desktop/SdlAudio.h"
#include "framework/sound/MusicManager.h"
#include "framework/sound/SoundManager.h"
#include "support/FrameworkFixture.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <thread>

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

struct Switches : IAudioConfig {
    [[nodiscard]] bool useExternalAudioExtensions() const override { return true; }
    [[nodiscard]] bool useMediaPlayerForMusic() const override { return true; }
};

/// The silent host's sounds all last one second.
struct SoundTest : FrameworkFixture {
    std::shared_ptr<SoundManager> sounds = make<SoundManager>();
    std::vector<Milliseconds> ends;

    SoundTest() {
        // Notes when a sound runs to its end; a stopped or muted one leaves no entry, which the
        // tests rely on.
        sounds->onCompleteSound.addListener([this] { ends.push_back(host.time().elapsed()); });
    }
};

TEST_F(SoundTest, StoppingAClassStopsItsOldestInstance) {
    sounds->playSound(Sound::ClickS);
    host.run(0.5);
    sounds->playSound(Sound::ClickS);
    sounds->stopSound(Sound::BombS);
    sounds->stopSound(Sound::ClickS);
    sounds->fadeOutSound(Sound::ClickS);
    host.run(2);
    // The first instance would have ended at 1000 and the second, started at 500, ends at 1500, so
    // the stop hit the older one. Stopping a sound that is not playing is no problem, and the fade
    // does not shorten the rest.
    EXPECT_THAT(ends, ElementsAre(1500));
    EXPECT_THAT(problems(), testing::IsEmpty());
}

TEST_F(SoundTest, SoundsResumeWhereTheBackgroundStoppedThem) {
    sounds->playSound(Sound::BombS);
    host.run(0.25);
    sounds->onDeActivate();
    sounds->onDeActivate();
    host.run(5);
    sounds->onActivate();
    sounds->onActivate();
    host.run(2);
    // 250 ms had played before the pause at 250. After 5000 ms of silence the remaining 750 run
    // from 5250 to 6000. The doubled calls must not pause or resume twice.
    EXPECT_THAT(ends, ElementsAre(6000));
}

TEST_F(SoundTest, MutingStopsAndLosesSounds) {
    sounds->playSound(Sound::BombS);
    sounds->setMuted(true);
    sounds->playSound(Sound::ClickS);
    sounds->setMuted(false);
    host.run(2);
    EXPECT_THAT(host.audio().played, ElementsAre("assets/sounds/BombS.ogg"));
    EXPECT_THAT(ends, testing::IsEmpty());
}

struct MusicTest : FrameworkFixture {
    std::shared_ptr<MusicManager> music = make<MusicManager>();
    SilentAudio& audio = host.audio();

    MusicTest() { AlternativeDroidAudioIntruder::initialise(Switches()); }

    // Leaves the managers halfway through the fade between two pieces: the first has had a second
    // to reach full volume, and its fade out is half done.
    void beginAChange() {
        music->playLoop(Sound::MenuS);
        host.run(1);
        music->playLoop(Sound::GamePlayS);
        host.run(0.5);
    }
};

TEST_F(MusicTest, APieceFadesOutBeforeTheNextFadesIn) {
    beginAChange();
    EXPECT_EQ(audio.music, "assets/assets_android_only/ogg/MenuS.ogg");
    // Full volume is 0.5 and a fade lasts one second, so half a second leaves 0.25. One more
    // second ends this fade and brings the next piece halfway up.
    EXPECT_NEAR(audio.musicVolume, 0.25, 0.01);
    host.run(1);
    EXPECT_THAT(audio.music, EndsWith("GamePlayS.ogg"));
    EXPECT_NEAR(audio.musicVolume, 0.25, 0.01);
    // Asking again for the piece that is playing must not restart it or its fade, which still
    // completes on time.
    music->playLoop(Sound::GamePlayS);
    host.run(0.5);
    EXPECT_EQ(audio.musicVolume, 0.5);
    music->setVolume(0.9);
    EXPECT_EQ(audio.musicVolume, 0.5);
    EXPECT_THAT(problems(), testing::IsEmpty());
}

TEST_F(MusicTest, UnmutingAfterAnInterruptedChangeStartsTheIncomingPiece) {
    beginAChange();
    music->setMuted(true);
    host.run(2);
    EXPECT_FALSE(music->isPlaying());
    music->setMuted(false);
    // No time passes between unmuting and this check, so the piece has to start within the call
    // itself.
    EXPECT_THAT(audio.music, EndsWith("GamePlayS.ogg"));
}

TEST_F(MusicTest, ThePieceAskedForLastIsTheOneThatPlays) {
    beginAChange();
    // The request arrives while this very piece is fading out, and must replace the waiting one.
    music->playLoop(Sound::MenuS);
    host.run(3);
    EXPECT_THAT(audio.music, EndsWith("MenuS.ogg"));
    EXPECT_EQ(audio.musicVolume, 0.5);
}

TEST_F(MusicTest, APieceChosenWhileMutedWaitsForTheForeground) {
    music->setMuted(true);
    music->playLoop(Sound::MenuS);
    host.run(2);
    EXPECT_EQ(audio.music, "");
    // The piece asked for during the mute was remembered, and this call starts it without the mute
    // being lifted first.
    music->replayCurrentMusic();
    host.run(2);
    EXPECT_THAT(audio.music, EndsWith("MenuS.ogg"));
    EXPECT_EQ(audio.musicVolume, 0.5);
}

TEST_F(MusicTest, WithoutAMediaPlayerThePieceIsStartedAnewAtEachEnd) {
    audio.offersMusicPlayer = false;
    // Set up once more, because the constructor did so while the host still offered a music
    // player.
    AlternativeDroidAudioIntruder::initialise(Switches());
    int repeats = 0;
    music->onCompleted.addListener([&] { ++repeats; });
    music->playLoop(Sound::MenuS);
    host.run(2.5);
    music->setMuted(true);
    host.run(3);
    // Sounds last one second, so 2.5 s hold two ends, at 1 and 2. The mute comes before the third
    // and stops the chain, so the next 3 s add nothing.
    EXPECT_EQ(repeats, 2);
    EXPECT_FALSE(music->isPlaying());
    music->replayCurrentMusic();
    EXPECT_TRUE(music->isPlaying());
}

/// The real mixer, writing what it plays to a file.
struct RecordedSoundTest : FrameworkFixture {
    // Two channels at 44,100 samples a second each.
    static constexpr std::size_t SAMPLES_PER_SECOND = 2 * 44100;

    TemporaryFolder folder;
    std::filesystem::path recording = folder.path() / "sound.raw";
    // Declared after the folder and so destroyed before it, which closes the mixer while its file
    // still has a place.
    std::optional<SdlAudio> audio;

    RecordedSoundTest() {
        // SDL reads these variables when it opens its audio, so they must be set before the mixer
        // is created below.
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        platform().audio = &audio.emplace();
    }

    /// The loudest sample while `action` and the next third of a second play.
    int peakOf(const Callback& action) {
        // Lets a fifth of a second pass first, so that sound already on its way is written before
        // the measured stretch begins.
        record(SAMPLES_PER_SECOND / 5);
        const std::size_t start = recorded();
        action();
        record(SAMPLES_PER_SECOND / 3);
        std::vector<std::int16_t> samples(recorded() - start);
        std::ifstream(recording, std::ios::binary)
            .seekg(static_cast<std::streamoff>(2 * start))
            .read(reinterpret_cast<char*>(samples.data()), 2 * std::ssize(samples));
        return std::ranges::max(samples);
    }

    [[nodiscard]] std::size_t recorded() const { return std::filesystem::file_size(recording) / 2; }

    void record(std::size_t count) const {
        // The mixer writes at its own pace in real time, whatever the host's clock does, so this
        // waits until the file has grown by at least `count` samples.
        for (const std::size_t end = recorded() + count; recorded() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

TEST_F(RecordedSoundTest, AnEffectAndAFadeAreHeardAndAMuteIsSilent) {
    ASSERT_TRUE(audio->hasMusicPlayer());
    const auto sounds = make<SoundManager>();
    const auto music = make<MusicManager>();
    AlternativeDroidAudioIntruder::initialise(Switches());

    EXPECT_GT(peakOf([&] { sounds->playSound(Sound::BombS); }), 1000);
    sounds->setMuted(true);
    EXPECT_EQ(peakOf([&] { sounds->playSound(Sound::BombS); }), 0);

    music->playLoop(Sound::MenuS);
    // A piece starts at volume 0 and rises only as the host's clock runs, so without a run nothing
    // is heard.
    EXPECT_EQ(peakOf([] {}), 0);
    const int rising = peakOf([&] { host.run(0.1); });
    EXPECT_GT(rising, 0);
    // A tenth of a second gives about a tenth of full volume, and another second all of it. Asking
    // for three times the peak leaves room for louder and softer passages.
    EXPECT_GT(peakOf([&] { host.run(1); }), 3 * rising);
    music->setMuted(true);
    host.run(1);
    EXPECT_EQ(peakOf([] {}), 0);
}

} // namespace
} // namespace pelmora
