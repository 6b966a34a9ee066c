/*
 * Runs the monkey for a given amount of game time, split into sittings that each start the game
 * afresh on the same storage. run() reads the options and asks one Career for sittings until the
 * time is used up. Faults travel as exceptions: playUntil() throws, sit() adds the trail of deeds,
 * and main() prints the text and returns a failure.
 */
#include "game/app/Main.h"

#include "base/Diagnostics.h"
#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/screens/Screen.h"
#include "headless/HeadlessHost.h"
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace pelmora {
namespace {

constexpr Milliseconds MINUTE = 60'000;
// Must stay longer than STUCK_AFTER: each sitting counts the time on a screen from zero, so a
// shorter one could not reach that limit.
constexpr Milliseconds LONGEST_SITTING = 40 * MINUTE;

/// A screen that the monkey has not left after this long counts as one that cannot be left.
constexpr Milliseconds STUCK_AFTER = 20 * MINUTE;

/// One player's device, over many starts of the game.
class Career {
public:
    Career(std::uint64_t seed, int startLevel) : _random(seed), _startLevel(startLevel) {}

    /// Starts the game and plays until the time is up or the monkey quits. Gives the time played; throws at a fault.
    Milliseconds sit(Milliseconds limit) {
        // Made before the game and the monkey, and so destroyed after both.
        HeadlessHost host({.seed = nextSeed(), .now = _now, .storage = _storage});
        const auto game = make<Main>();
        // The exchange leaves 0, so only the first sitting sets the level: 31 is saved as 30 done,
        // and 1 saves nothing.
        if (const int level = std::exchange(_startLevel, 0); level > 1) {
            appData().setSavedField("maxDoneLevel", level - 1);
        }
        Monkey monkey(host, nextSeed());
        try {
            playUntil(limit, host, monkey);
        } catch (const std::exception& error) {
            // The trail has to be added here, because the monkey is gone once the exception leaves
            // this method.
            throw std::runtime_error(fmt::format("{}\n{}", error.what(), monkey.trail()));
        }
        _now = host.time().now();
        furthestLevel = std::max(furthestLevel, appData().maxDoneLevel);
        return host.time().elapsed();
    }

    int screenChanges = 0;
    int furthestLevel = 0;

private:
    std::uint64_t nextSeed() { return toInt<std::uint32_t>(_random.next() * UINT32_MAX); }

    void playUntil(Milliseconds limit, HeadlessHost& host, Monkey& monkey) {
        // Weak, so that it does not keep an old screen alive, and a new screen at a reused address
        // still counts as a change.
        std::weak_ptr<const Object> lastScreen;
        Milliseconds arrival = 0;
        while (host.time().elapsed() < limit && !host.isExitRequested()) {
            monkey.act();
            if (!problems().empty()) {
                throw std::runtime_error(problems().front());
            }
            if (const Screen* screen = app().currentScreen(); screen != nullptr && screen != lastScreen.lock().get()) {
                lastScreen = screen->weak_from_this();
                arrival = host.time().elapsed();
                ++screenChanges;
            }
            // After an arrival at 5 minutes, this throws once more than 25 have passed.
            if (host.time().elapsed() - arrival > STUCK_AFTER) {
                throw std::runtime_error("no way leads out of this screen");
            }
        }
    }

    Random _random;
    int _startLevel;
    Milliseconds _now = HeadlessOptions().now;
    const std::shared_ptr<MemoryStorage> _storage = std::make_shared<MemoryStorage>();
};

int run(int argc, char** argv) {
    std::uint64_t seed = 1;
    Milliseconds minutes = 60;
    int startLevel = 1;
    bool isVerbose = false;
    CLI::App options("Plays Pelmora at random, and fails at the first error, missing asset or dead end.");
    options.add_option("--seed", seed, "The same seed gives the same run");
    options.add_option("--minutes", minutes, "Of game time");
    options.add_option("--level", startLevel, "The level that the player has reached at the start");
    options.add_flag("--verbose", isVerbose, "Shows the game's console");
    CLI11_PARSE(options, argc, argv)

    if (!isVerbose) {
        setConsole([](std::string_view) {});
    }
    Career career(seed, startLevel);
    int starts = 0;
    // With 60 minutes, a first sitting of 40 leaves 20 for the second. If the monkey quits after
    // 10, 50 are left and the next sitting is again capped at 40.
    for (Milliseconds left = minutes * MINUTE; left > 0; ++starts) {
        left -= career.sit(std::min(left, LONGEST_SITTING));
    }
    fmt::print("seed {}: {} minutes, {} starts, {} screens, up to level {}, no fault\n", seed, minutes, starts,
               career.screenChanges, career.furthestLevel);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace pelmora

int main(int argc, char** argv) {
    try {
        return pelmora::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pelmora-monkey: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
