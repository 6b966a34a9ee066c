#include "bot/LevelRunner.h"
#include "desktop/Window.h"
#include "display/Display.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/screens/map/CustomScrollContainer.h"
#include "game/screens/map/LevelPack.h"
#include "game/screens/map/ScrollElement.h"
#include "game/ui/Dialog.h"
#include "headless/HeadlessHost.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>

namespace pelmora {
namespace {

/// Shows the map of a player who has won so many levels with three stars, with no dialog on it.
LevelPack& showMap(HeadlessHost& host, int levelsWon) {
    appData().maxDoneLevel = levelsWon;
    appData().sawDiamondTip = true;
    for (int levelNum = 1; levelNum <= levelsWon; ++levelNum) {
        appData().stars.setOfLevel(levelNum, 3);
    }
    const auto map = make<LevelPack>();
    app().changeScreen(map, false);
    host.runUntil([&] { return map->isScreenReady(); });
    while (map->getDialogCount() > 0) {
        map->dialogs().back()->removeEvent.dispatch();
    }
    return *map;
}

/// From one map to the next, with the pack already loaded.
void BuildMap(benchmark::State& state) {
    LevelRunner runner;
    showMap(runner.host(), static_cast<int>(state.range(0)));
    for ([[maybe_unused]] const auto iteration : state) {
        app().changeScreen(make<LevelPack>(), false);
        runner.host().runFrames(1);
    }
}

/// A frame at the speed of a good fling: the game's own step and geometry, and with `drawn` the finished picture too.
void FrameOfScrollingMap(benchmark::State& state) {
    constexpr double STEP = 40;
    LevelRunner runner;
    ScrollContainer& window = showMap(runner.host(), static_cast<int>(state.range(0))).scrollElement->container();
    std::optional<Window> surface;
    if (state.range(1) != 0) {
        const Graphics& graphics = *platform().graphics;
        surface.emplace(Window::Kind::Offscreen, SurfaceSize{graphics.surfaceWidth(), graphics.surfaceHeight()});
        // The first picture uploads the textures.
        display().paint();
        benchmark::DoNotOptimize(surface->takePicture(display().drawList()));
    }
    for ([[maybe_unused]] const auto iteration : state) {
        const double position = window.scrollPosition();
        window.setScrollPosition(position > STEP ? position - STEP : window.maxScrollPosition());
        runner.host().runFrames(1);
        display().paint();
        if (surface) {
            benchmark::DoNotOptimize(surface->takePicture(display().drawList()));
        }
    }
    state.counters["draw_calls"] = static_cast<double>(display().drawList().calls.size());
}

BENCHMARK(BuildMap)->ArgName("won")->Arg(0)->Arg(AppData::LEVEL_COUNT)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfScrollingMap)
    ->ArgNames({"won", "drawn"})
    ->ArgsProduct({{0, AppData::LEVEL_COUNT}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pelmora
