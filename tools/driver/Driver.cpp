/*
 * Turns a line of text into one call on the running game and gives back a record. run() finds the
 * first word in the table of commands(), starts a new _answer, and lets the handler read its own
 * arguments and add fields. A handler reports trouble by throwing, which answer() turns into an
 * error record. Game time moves through _host; settle() watches unrest(), which names the first
 * thing found in motion, until the game has been quiet for long enough.
 */
#include "driver/Driver.h"

#include "base/Diagnostics.h"
#include "bot/BoardTouches.h"
#include "desktop/Pixels.h"
#include "desktop/Window.h"
#include "display/Display.h"
#include "driver/Scene.h"
#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/screens/map/LevelPack.h"
#include "game/ui/Dialog.h"
#include "headless/HeadlessHost.h"
#include "platform/Platform.h"
#include "standins/Sheets.h"
#include "standins/StandIns.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

constexpr double SETTLE_LIMIT = 60;

/// Rest must last this long, to bridge the short pauses between one thing's end and the next one's start.
constexpr int FRAMES_OF_REST = 36;

Value::List listOf(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

/// A dialog's shade and panel are its root's children; what is inside the panel may pulse for ever.
bool isMoving(const Dialog& dialog) {
    return std::ranges::any_of(dialog.content->children(),
                               [](const auto& part) { return globalClock().containsTweens(part.get()); });
}

Value::List dialogNames() {
    Value::List names;
    // Without a screen the list is empty, so state can be asked for while the game is still
    // loading.
    if (const Screen* screen = app().currentScreen()) {
        for (const auto& dialog : screen->dialogs()) {
            names.emplace_back(classNameOf(*dialog));
        }
    }
    return names;
}

Value::List reachableButtons(const Scene& scene) {
    Value::List labels;
    for (const Scene::Button& button : scene.buttons) {
        // A button is listed by its first label only, and only when it can be touched. Covered
        // ones and those without a label are left out, though tap tells a covered button from a
        // missing one.
        if (button.place && !button.labels.empty()) {
            labels.emplace_back(button.labels.front());
        }
    }
    return labels;
}

Value recordOf(const Sheet* sheet) {
    return sheet != nullptr ? Value::Record{{"title", sheet->title}, {"options", listOf(sheet->options)}} : Value();
}

} // namespace

std::span<const Driver::Command> Driver::commands() {
    // Built once and kept, so the spans and iterators taken from it stay valid. help() prints the
    // rows in this order. A new command needs a row here and a handler that reads all of its
    // arguments, since run() refuses what is left over.
    static const std::vector<Command> table{
        {"wait", "SECONDS", "runs frames", &Driver::wait},
        {"settle", "", "runs until loading, gate, dialogs, board and requests are at rest", &Driver::settle},
        {"tap", "X Y | LABEL", "touches a point, or the topmost button with that text or picture", &Driver::tap},
        {"drag", "X Y X Y", "drags a finger", &Driver::drag},
        {"cell", "ROW COL", "taps a cell of the board", &Driver::cell},
        {"swap", "ROW COL ROW COL", "swipes from a cell to its neighbour", &Driver::swap},
        {"choose", "N", "picks option N, from 1, of the open sheet", &Driver::choose},
        {"key", "NAME", "presses back, ctrl, enter, backspace or a letter", &Driver::key},
        {"type", "TEXT", "types into a text input", &Driver::type},
        {"background", "", "leaves the game", &Driver::background},
        {"foreground", "", "comes back to it", &Driver::foreground},
        {"clock", "SECONDS", "moves the wall clock, either way", &Driver::clock},
        {"network", "on | off", "cuts or restores the web", &Driver::network},
        {"set", "KEY JSON", "sets a saved field of the player and writes the save", &Driver::set},
        {"level", "N", "changes to that level", &Driver::level},
        {"map", "", "changes to the level map", &Driver::map},
        {"autoplay", "", "the bot plays until the level is won or out of moves or time", &Driver::autoplay},
        {"shot", "FILE.png", "saves the picture", &Driver::shot},
        {"state", "", "answers what shows and what is saved", &Driver::state},
        {"log-dialog", "TEXT", "opens the developers' log dialog; \\n breaks a line", &Driver::logDialog},
        {"bug-dialog", "MESSAGE", "opens the exception overlay", &Driver::bugDialog},
        {"shuffle-levels", "", "writes a shuffled levels file below the working copy", &Driver::shuffleLevels},
    };
    return table;
}

Driver::Driver(HeadlessHost& host) : _host(host) {}

// Defined here, where Window is a complete type: the header only declares it, and the unique_ptr
// needs the whole type to delete it.
Driver::~Driver() = default;

std::string Driver::help() {
    std::string text = "Commands:\n";
    for (const Command& command : commands()) {
        // Name and parameters are joined first and then padded as one text to 28 places, so the
        // descriptions line up. A longer pair would push its description to the right.
        text +=
            fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.parameters), command.description);
    }
    return text;
}

Value Driver::run(std::string_view line) {
    // Arguments only views the line, which therefore has to live until the handler is done.
    Arguments arguments(line);
    const std::string name = arguments.word();
    // commands() gives a new span on each call, but over the same table, so its end can be
    // compared with the iterator found here.
    const auto command = std::ranges::find_if(commands(), [&](const Command& known) { return known.name == name; });
    if (command == commands().end()) {
        throw std::runtime_error("unknown command '" + name + "'");
    }
    // Drops whatever an earlier command left behind, also one that threw halfway.
    _answer = {{"ok", true}};
    (this->*command->run)(arguments);
    // Looked at after the handler, as only the handler knows how much it takes. What it did
    // therefore stands even when the answer is an error: "map 5" changes to the map and then
    // reports that 5 is too much.
    if (!arguments.isEmpty()) {
        throw std::runtime_error("'" + arguments.rest() + "' is too much for " + name);
    }
    // The game may have failed without an exception reaching this call, so a failure held by Main
    // is turned into one here, after each command that got this far.
    if (const auto& failure = Main::instance().failure()) {
        throw std::runtime_error(*failure);
    }
    return std::move(_answer);
}

Value Driver::answer(std::string_view line) {
    try {
        return run(line);
    } catch (const std::exception& error) {
        return Value::Record{{"error", error.what()}};
    }
}

void Driver::wait(Arguments& arguments) {
    _host.run(arguments.real());
}

void Driver::settle(Arguments& /*arguments*/) {
    int framesAtRest = 0;
    const auto hasRested = [&] {
        // One busy look sets the count back to 0. More than 36 quiet looks in a row are needed, so
        // the 37th ends the wait; after 20 quiet ones and a new tween, counting starts afresh.
        framesAtRest = unrest().empty() ? framesAtRest + 1 : 0;
        // A failure also ends the wait, as the game may never come to rest after it; run() then
        // throws it.
        return framesAtRest > FRAMES_OF_REST || Main::instance().failure();
    };
    if (!_host.runUntil(hasRested, SETTLE_LIMIT)) {
        throw std::runtime_error(fmt::format("not at rest after {} s: {}", SETTLE_LIMIT, unrest()));
    }
}

std::string Driver::unrest() const {
    const Screen* screen = app().currentScreen();
    // Must come first, since the checks below use the screen.
    if (screen == nullptr || app().gate) {
        return "a screen is loading";
    }
    if (_host.web().hasPendingRequests()) {
        return "a request is unanswered";
    }
    if (!isBoardAtRest()) {
        return "the board is busy";
    }
    // Only the level map has a walking avatar; on other screens the cast gives null and the check
    // is passed over.
    if (const auto* levelMap = dynamic_cast<const LevelPack*>(screen); levelMap != nullptr && levelMap->isWalking()) {
        return "the avatar is walking";
    }
    for (const auto& dialog : screen->dialogs()) {
        if (isMoving(*dialog)) {
            return classNameOf(*dialog) + " is moving";
        }
    }
    return {};
}

void Driver::tap(Arguments& arguments) {
    // areNumbers() only peeks, so the text is still whole for either branch. "120 300" is a point,
    // while "5" or "Play again" is looked up as a label, blanks included.
    _host.tap(arguments.areNumbers(2) ? arguments.point() : Scene::look().placeOf(arguments.rest()));
}

void Driver::drag(Arguments& arguments) {
    // Read in a statement of its own, because two reads among the arguments of one call could swap
    // start and end.
    const Point from = arguments.point();
    _host.drag(from, arguments.point());
}

void Driver::choose(Arguments& arguments) {
    const int option = arguments.integer();
    if (!_host.standIns().sheets().choose(option)) {
        throw std::runtime_error(fmt::format("no open sheet has an option {}", option));
    }
    _host.runFrames(1);
}

void Driver::key(Arguments& arguments) {
    const std::string name = arguments.word();
    // Names of one character pass unchecked, which covers the letters; longer ones must be among
    // the four listed. An empty name cannot arrive, as word() throws first.
    if (name.size() > 1 && name != "back" && name != "ctrl" && name != "enter" && name != "backspace") {
        throw std::runtime_error("there is no key '" + name + "'");
    }
    _host.pressKey(name);
}

void Driver::type(Arguments& arguments) {
    _host.type(arguments.rest());
}

void Driver::background(Arguments& /*arguments*/) {
    _host.goToBackground();
}

void Driver::foreground(Arguments& /*arguments*/) {
    _host.comeToForeground();
}

void Driver::clock(Arguments& arguments) {
    constexpr double CENTURY = 100 * 365.25 * 86'400;
    // Clamped while still a double, so that a huge number fits the integer: 1e300 becomes
    // 3155760000 s, or 3155760000000 ms. Ordinary input is only scaled: -0.5 moves the clock by
    // -500 ms.
    _host.time().moveClock(toInt<Milliseconds>(std::clamp(arguments.real(), -CENTURY, CENTURY) * 1000));
}

void Driver::network(Arguments& arguments) {
    const std::string position = arguments.word();
    if (position != "on" && position != "off") {
        throw std::runtime_error("the network is on or off, not '" + position + "'");
    }
    _host.web().setOnline(position == "on");
}

void Driver::set(Arguments& arguments) {
    const std::string field = arguments.word();
    // The field is one word and all the rest is the value, so JSON may contain blanks. A string
    // needs its own quotes.
    const std::string json = arguments.rest();
    const auto value = valueFromJson(json);
    if (!value) {
        throw std::runtime_error("'" + json + "' is not JSON");
    }
    appData().setSavedField(field, *value);
}

void Driver::shot(Arguments& arguments) {
    const std::string path = arguments.rest();
    if (!_camera) {
        const Graphics& graphics = *platform().graphics;
        // Made once, with the surface size at the first picture, and used again for later ones.
        _camera = std::make_unique<Window>(Window::Kind::Offscreen,
                                           SurfaceSize{graphics.surfaceWidth(), graphics.surfaceHeight()});
    }
    display().paint();
    savePng(_camera->takePicture(display().drawList()), path);
}

void Driver::state(Arguments& /*arguments*/) {
    // Painted first, so that the draw calls counted below belong to what shows now.
    display().paint();
    const Screen* screen = app().currentScreen();
    const Scene scene = Scene::look();
    // Replaces the whole record, so this answer has no "ok" field, unlike those of commands that
    // only add to it.
    _answer = {{"screen", screen != nullptr ? Value(screen->name) : Value()},
               {"dialogs", dialogNames()},
               {"sheet", recordOf(_host.standIns().sheets().current())},
               {"buttons", reachableButtons(scene)},
               {"texts", listOf(scene.texts)},
               {"drawCalls", static_cast<int>(display().drawList().calls.size())},
               {"save", appData().storedValues()},
               {"board", boardRecord()},
               {"problems", listOf(problems())}};
}

} // namespace pelmora
