/*
 * Benchmarks the game on a headless host: single frames of a large blast on a made-up board, and
 * whole games played by the bot. The blast opens a new level screen on each iteration, swipes the
 * two bombs together and times each frame until the board rests. Its counters come from those
 * frame times, whereas the time that the library reports covers the whole iteration.
 */
#include "bot/BoardTouches.h"
#include "bot/LevelRunner.h"
#include "desktop/Window.h"
#include "display/Display.h"
#include "framework/sound/SoundManager.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/board/GameLocation.h"
#include "game/board/TileCodes.h"
#include "game/screens/LevelScreen.h"
#include "headless/HeadlessHost.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace pelmora {
namespace {

/// Nine by nine with chocolate everywhere, and a goal that keeps the level from ending.
LevelData twoColorBombs() {
    LevelData level;
    level.num = 100;
    level.colorCount = 6;
    level.moves = 20;
    level.score = 1000;
    level.colorTargets = {999, 20, 20};
    level.tileMatrix.assign(9, std::vector(9, BackTilesInfo::CHOCO_TWO));
    // The swipe in the benchmark names these two cells, so change both together.
    level.tileMatrix[4][3] = level.tileMatrix[4][4] = TilesInfo::TILE_COLOR;
    return level;
}

/// A frame while two colour bombs clear the board: the game's own step and geometry, and with `drawn` the finished
/// picture too.
void FrameOfTheGreatestBlast(benchmark::State& state) {
    LevelRunner runner;
    HeadlessHost& host = runner.host();
    app().snd->setMuted(false);
    appData().playableLevelsData = {twoColorBombs()};
    appData().levelNum = twoColorBombs().num;
    std::optional<Window> surface;
    if (state.range(0) != 0) {
        const Graphics& graphics = *platform().graphics;
        surface.emplace(Window::Kind::Offscreen, SurfaceSize{graphics.surfaceWidth(), graphics.surfaceHeight()});
    }

    std::vector<double> milliseconds;
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        app().changeScreen(make<LevelScreen>(), false);
        host.run(1);
        swipeCells(host, {4, 3}, {4, 4});
        // The swipe must set the board in motion at once: if it were at rest here, no frame would
        // be timed and the .at calls below would throw.
        while (!isBoardAtRest()) {
            const auto start = std::chrono::steady_clock::now();
            host.runFrames(1);
            display().paint();
            if (surface) {
                benchmark::DoNotOptimize(surface->takePicture(display().drawList()));
            }
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            drawCalls = std::max(drawCalls, display().drawList().calls.size());
        }
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds.at(milliseconds.size() / 2);
    // For 200 frames the median is entry 100 and this is entry 198; multiplying first keeps the
    // integer division from giving 0.
    state.counters["p99_ms"] = milliseconds.at(milliseconds.size() * 99 / 100);
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(FrameOfTheGreatestBlast)->ArgName("drawn")->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(FrameOfTheGreatestBlast)->ArgName("drawn")->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Whole games by the bot, on each of the first thirty levels in turn.
void HeadlessGame(benchmark::State& state) {
    LevelRunner runner;
    // The list must hold at least thirty levels, or begin() + 30 runs past its end.
    const std::vector<LevelData> levels(appData().playableLevelsData.begin(),
                                        appData().playableLevelsData.begin() + 30);
    std::uint64_t seed = 0;
    double gameSeconds = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // The seed also picks the level: with 600 iterations each level is played 20 times, each
        // time with another seed.
        gameSeconds += runner.play(levels[seed % levels.size()], seed).playSeconds;
        ++seed;
    }
    // A rate divides by the benchmark's measured time: 600 seconds of play in 2 seconds count as
    // 300.
    state.counters["times_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(HeadlessGame)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
} // namespace pelmora
