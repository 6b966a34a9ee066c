/*
 * Plays the game through a headless host, one random deed at a time. act() notes where the game
 * stands, picks a deed by a chain of chances, records it in a short trail and lets the host run on
 * for a random pause. Each deed returns the text for its own trail line. Chances, indices and
 * points are drawn from _random, so adding or moving a draw changes what a seed leads to.
 */
#include "monkey/Monkey.h"

#include "bot/BoardTouches.h"
#include "bot/Bot.h"
#include "driver/Scene.h"
#include "game/app/AppContext.h"
#include "game/app/Application.h"
#include "game/board/GameLocation.h"
#include "game/screens/Screen.h"
#include "game/ui/Dialog.h"
#include "headless/HeadlessHost.h"
#include "platform/Platform.h"
#include "standins/Sheets.h"
#include "standins/StandIns.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

constexpr std::size_t TRAIL_LENGTH = 25;
constexpr Milliseconds HOUR = 3'600'000;

bool isBoardInPlay() {
    return loc() != nullptr && !app().gate && app().currentScreen()->dialogs().empty();
}

std::string situation() {
    const Screen* screen = app().currentScreen();
    std::string text = screen != nullptr ? screen->name : "no screen";
    for (const auto& dialog : screen != nullptr ? screen->dialogs() : std::vector<std::shared_ptr<Dialog>>{}) {
        text += " > " + classNameOf(*dialog);
    }
    return text;
}

} // namespace

void Monkey::act() {
    const std::string where = situation();
    std::string deed;
    // One deed in fifty draws the mood anew, with 60% for absorbed, so an absorbed monkey loses
    // that mood in about 0.8% of its deeds.
    if (chance(0.02)) {
        _isAbsorbed = chance(0.6);
    }
    // NOLINTNEXTLINE(bugprone-branch-clone): the tests come in order, and each draws its own chance.
    if (_isAbsorbed && isBoardInPlay() && _host.standIns().sheets().current() == nullptr && chance(0.99)) {
        deed = play();
    } else if (chance(0.04)) {
        deed = disturb();
    } else if (_host.standIns().sheets().current() != nullptr && chance(0.8)) {
        deed = answerSheet();
    } else if (isBoardInPlay() && chance(0.6)) {
        deed = play();
    } else {
        deed = chance(0.6) ? pressButton() : touchAnywhere();
    }
    // `where` was read before the deed, which may have changed the screen; the time is read after
    // it.
    _trail.push_back(fmt::format("{:9.2f} s  {}: {}", static_cast<double>(_host.time().elapsed()) / 1000, where, deed));
    if (_trail.size() > TRAIL_LENGTH) {
        _trail.pop_front();
    }
    // Half the time it is in a hurry, and so meets dialogs while they open and close.
    _host.run(_random.next() * (chance(0.5) ? 0.2 : 1.5));
}

std::string Monkey::trail() const {
    return fmt::format("{}", fmt::join(_trail, "\n"));
}

// `count` must be above 0 where the result serves as an index, which is why pressButton() deals
// with an empty list first.
std::size_t Monkey::below(std::size_t count) {
    return toInt<std::size_t>(_random.next() * static_cast<double>(count));
}

// The braces fix the order of the two draws: x first, then y.
Point Monkey::anywhere() {
    return {_random.next() * platform().graphics->surfaceWidth(),
            _random.next() * platform().graphics->surfaceHeight()};
}

std::string Monkey::answerSheet() {
    Sheets& sheets = _host.standIns().sheets();
    const std::size_t option = below(sheets.current()->options.size());
    // Written before choose(), after which this sheet may no longer be the current one.
    std::string deed =
        fmt::format("'{}' on the sheet '{}'", sheets.current()->options[option], sheets.current()->title);
    sheets.choose(static_cast<int>(option) + 1);
    return deed;
}

std::string Monkey::play() {
    if (!isBoardAtRest()) {
        return "watches the board";
    }
    // Each move gets a new Bot, seeded from _random so that the run's seed decides its play too.
    if (Bot(_host, below(1'000'000)).playMove() == Outcome::Hung) {
        throw std::runtime_error("the board never came to rest");
    }
    return "a move";
}

std::string Monkey::pressButton() {
    std::vector<Scene::Button> buttons = Scene::look().buttons;
    // The taps below dereference the place, so buttons without one must go.
    std::erase_if(buttons, [](const Scene::Button& button) { return !button.place; });
    if (buttons.empty()) {
        return touchAnywhere();
    }
    const Scene::Button& button = buttons[below(buttons.size())];
    const int taps = chance(0.2) ? 2 : 1;
    for (int tap = 0; tap < taps; ++tap) {
        // A second tap lands on the same spot, even if the first one changed the screen.
        _host.tap(*button.place);
    }
    return fmt::format("{} x '{}'", taps, fmt::join(button.labels, "/"));
}

std::string Monkey::touchAnywhere() {
    const Point from = anywhere();
    const Point to = chance(0.6) ? from : anywhere();
    _host.drag(from, to, static_cast<int>(below(8)) + 1);
    return fmt::format("a finger from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
}

std::string Monkey::disturb() {
    const auto jump = [this] {
        // A draw of 0.8 moves the clock half an hour forward or, with the factor 60, 30 hours;
        // draws below 0.3 turn it back.
        const auto by =
            toInt<Milliseconds>((_random.next() - 0.3) * static_cast<double>(HOUR * (chance(0.5) ? 1 : 60)));
        _host.time().moveClock(by);
        return fmt::format("the clock jumps by {} s", by / 1000);
    };
    switch (below(5)) {
    case 0:
        _host.pressKey("back");
        return "the back key";
    case 1: {
        _host.goToBackground();
        _host.run(_random.next() * 3);
        const std::string meanwhile = chance(0.5) ? jump() : "nothing happens";
        _host.comeToForeground();
        return "the background, where " + meanwhile;
    }
    case 2:
        return jump();
    // Both 3 and 4 land here, so the web gets two of the five numbers.
    default: {
        const bool isOnline = chance(0.75);
        _host.web().setOnline(isOnline);
        return isOnline ? "the web is on" : "the web is off";
    }
    }
}

} // namespace pelmora
