#include "base/Diagnostics.h"
#include "bot/BoardTouches.h"
#include "bot/Bot.h"
#include "desktop/DesktopHost.h"
#include "display/Display.h"
#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/screens/LevelScreen.h"
#include "game/screens/map/LevelPack.h"
#include "game/ui/Dialog.h"
#include "headless/HeadlessHost.h"
#include "platform/Platform.h"
#include "standins/Sheets.h"
#include "standins/StandIns.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace pelmora {
namespace {

constexpr SurfaceSize SURFACE{540, 960};
constexpr Milliseconds REST = 5000;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double residentMiB() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20U);
}

bool isScreenShowing() {
    return app().currentScreen() != nullptr && !app().gate;
}

/// Calls back between two frames, as soon as the condition holds.
void when(const std::function<bool()>& condition, const Callback& callback) {
    platform().time->post([=] { condition() ? callback() : when(condition, callback); });
}

/// The real desktop host in real time, from a first launch to the main menu, and then minimised.
void StartUpAndRest(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setConsole([](std::string_view) {});
    const auto folder = std::filesystem::temp_directory_path() / ("pelmora-bench-" + std::to_string(::getpid()));
    for ([[maybe_unused]] const auto iteration : state) {
        const auto launch = std::chrono::steady_clock::now();
        DesktopHost host({.size = SURFACE, .dataFolder = folder});
        // The first frame shows the start-up picture; this runs right after it, before what the game asks of the step.
        when([] { return true; }, [&] { state.counters["picture_s"] = secondsSince(launch); });
        const auto game = make<Main>();
        when(isScreenShowing, [&] {
            state.counters["menu_s"] = secondsSince(launch);
            host.goToBackground();
            platform().time->setTimeout(REST, [&, before = std::clock(), framesBefore = host.framesShown()] {
                const double seconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
                state.counters["minimised_cpu_%"] = 100 * seconds * 1000 / REST;
                state.counters["minimised_frames"] = host.framesShown() - framesBefore;
                platform().input->requestExit();
            });
        });
        host.run();
    }
    std::filesystem::remove_all(folder);
}

/// The real desktop host in real time, resting on the main menu, the level map and a board, as a returning player
/// who has answered the questions about privacy and ads: the process's time on all its threads, as a share of a core.
void AtRest(benchmark::State& state) {
    constexpr Milliseconds SETTLE = 2000;
    constexpr Milliseconds MEASURED = 10000;
    constexpr int RESTING_LEVEL = 20;
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setConsole([](std::string_view) {});
    const auto folder = std::filesystem::temp_directory_path() / ("pelmora-bench-" + std::to_string(::getpid()));
    for ([[maybe_unused]] const auto iteration : state) {
        DesktopHost host({.size = SURFACE, .dataFolder = folder});
        const auto game = make<Main>();
        // Each rest settles first, so that the screen's own entrance is not counted; then the next screen comes.
        std::function<void(std::size_t)> rest;
        struct Resting {
            std::string name;
            std::function<bool()> isReady;
        };
        const std::vector<Resting> screens{
            {"menu", [&] { return isScreenShowing() && host.standIns().sheets().current() == nullptr; }},
            {"map",
             [] {
                 auto* const map = dynamic_cast<LevelPack*>(app().currentScreen());
                 for (; map && map->isScreenReady() && map->getDialogCount() > 0;) {
                     map->dialogs().back()->removeEvent.dispatch();
                 }
                 return map && map->isScreenReady() && !app().gate;
             }},
            {"board", [] { return isScreenShowing() && isBoardAtRest(); }},
        };
        rest = [&](std::size_t index) {
            if (index == screens.size()) {
                platform().input->requestExit();
                return;
            }
            when(screens[index].isReady, [&, index] {
                platform().time->setTimeout(SETTLE, [&, index] {
                    platform().time->setTimeout(MEASURED, [&, index, start = std::clock()] {
                        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
                        state.counters[screens[index].name + "_cpu_%"] = 100 * seconds * 1000 / MEASURED;
                        if (index == 0) {
                            app().changeScreen<LevelPack>();
                        } else if (index == 1) {
                            appData().levelNum = RESTING_LEVEL;
                            app().changeScreen<LevelScreen>();
                        }
                        rest(index + 1);
                    });
                });
            });
        };
        // The questions of a first launch.
        when([&] { return host.standIns().sheets().choose(1); },
             [&] { when([&] { return host.standIns().sheets().choose(2); }, [&] { rest(0); }); });
        host.run();
    }
    std::filesystem::remove_all(folder);
}

/// Plays level after level by way of the map, drawing each screen, and compares the memory held early and late.
void MemoryOverLevels(benchmark::State& state) {
    constexpr int FIRST_LEVEL = 31;
    constexpr int WARM_UP = 10;
    setConsole([](std::string_view) {});
    Window window(Window::Kind::Offscreen, SURFACE);
    window.takePicture({{4, Vertex{}}, {DrawCall{.quadCount = 1}}});
    const double driverAlone = residentMiB();

    HeadlessHost host;
    const auto game = make<Main>();
    const auto showScreen = [&] {
        host.runUntil(isScreenShowing);
        display().paint();
        window.takePicture(display().drawList());
    };
    showScreen();
    // The questions about privacy and ads.
    for (const int option : {1, 2}) {
        host.standIns().sheets().choose(option);
        host.run(1);
    }
    int played = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        app().changeScreen<LevelPack>();
        showScreen();
        if (played == WARM_UP || played == state.max_iterations - 1) {
            state.counters[played == WARM_UP ? "early_MiB" : "late_MiB"] = residentMiB() - driverAlone;
        }
        appData().levelNum = FIRST_LEVEL + played++;
        app().changeScreen<LevelScreen>();
        showScreen();
        state.counters["won"] += Bot(host, 1).play() == Outcome::Won ? 1 : 0;
        host.run(10);
        while (host.standIns().sheets().choose(1)) {
            host.run(1);
        }
    }
    const double early = state.counters["early_MiB"];
    state.counters["growth_%"] = 100 * (state.counters["late_MiB"] - early) / early;
}

BENCHMARK(StartUpAndRest)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(AtRest)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MemoryOverLevels)->Iterations(210)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelmora
