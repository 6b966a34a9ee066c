/*
 * Carries out the commands that change to a level or the map and those that play on the board, and
 * describes the board for the state answer. Cells are read and checked against the running board
 * before any touch is sent, so a wrong cell ends as an error and not as a tap somewhere else. The
 * screen commands wait both before and after the change.
 */
#include "bot/BoardTouches.h"
#include "bot/Bot.h"
#include "driver/Driver.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"
#include "game/board/hud/TaskPanel.h"
#include "game/board/turn/MatchManager.h"
#include "game/chest/ChestEventSavableData.h"
#include "game/screens/LevelScreen.h"
#include "game/screens/map/LevelPack.h"
#include "headless/HeadlessHost.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

const GameLocation& runningBoard() {
    if (loc() == nullptr) {
        throw std::runtime_error("no level is being played");
    }
    return *loc();
}

Cell readCell(Arguments& arguments) {
    // Braces read their parts from left to right, so the row is surely taken before the column. As
    // arguments of a plain function call the two reads could come in either order.
    const Cell cell{arguments.integer(), arguments.integer()};
    if (!runningBoard().backMatrix.contains(cell)) {
        throw std::runtime_error(fmt::format("the board has no cell {} {}", cell.i, cell.j));
    }
    return cell;
}

void waitForScreen(HeadlessHost& host) {
    if (!host.runUntil([] { return app().currentScreen() != nullptr && !app().gate; })) {
        throw std::runtime_error("no screen came");
    }
}

} // namespace

void Driver::level(Arguments& arguments) {
    const int levelNum = arguments.integer();
    waitForScreen(_host);
    AppData& data = appData();
    // The number is checked before any field is written, so a refused level leaves the game's data
    // as it was.
    if (std::ranges::count(data.playableLevelsData, levelNum, &LevelData::num) == 0) {
        throw std::runtime_error(fmt::format("there is no level {}", levelNum));
    }
    data.levelNum = levelNum;
    data.arePlayableLevel = true;
    data.editingLevelData = nullptr;
    data.chestEventData->isEventLevelLaunched = false;
    app().changeScreen<LevelScreen>();
    waitForScreen(_host);
}

void Driver::map(Arguments& /*arguments*/) {
    waitForScreen(_host);
    app().changeScreen<LevelPack>();
    waitForScreen(_host);
}

void Driver::cell(Arguments& arguments) {
    tapCell(_host, readCell(arguments));
}

void Driver::swap(Arguments& arguments) {
    const Cell from = readCell(arguments);
    const Cell to = readCell(arguments);
    if (!from.isBeside(to)) {
        throw std::runtime_error("the two cells are no neighbours");
    }
    swipeCells(_host, from, to);
}

void Driver::autoplay(Arguments& /*arguments*/) {
    // Called only for its throw when no level is being played; the board itself is not needed
    // here.
    runningBoard();
    Bot bot(_host, toInt<std::uint32_t>(platform().random->next() * UINT32_MAX));
    const Outcome outcome = bot.play();
    // A lost level is still a good answer, with "won" false. Any other outcome means that the bot
    // stopped before the level ended, and becomes an error.
    if (outcome != Outcome::Won && outcome != Outcome::Lost) {
        throw std::runtime_error(fmt::format("the bot cannot go on: {}", nameOf(outcome)));
    }
    _answer["won"] = outcome == Outcome::Won;
    _answer["moves"] = bot.movesMade();
}

Value Driver::boardRecord() {
    const GameLocation* board = loc();
    if (board == nullptr) {
        return {};
    }
    const TileCodes codes = codesOf(board->tileMatrix);
    std::vector<Value::List> rows(codes.rowCount());
    for (const Cell place : codes.cells()) {
        // Cells are appended to the row they belong to, so the order inside a row is the order in
        // which cells() names them.
        rows[place.i].emplace_back(codes.at(place));
    }
    Value::Record goals;
    for (const auto& goal : board->taskPanels) {
        // Each goal is a pair of collected and wanted: 3 of 10 is written as [3, 10].
        goals[goal->name] = Value::List{goal->grabbedValue(), goal->goalValue()};
    }
    return Value::Record{{"tiles", Value::List(rows.begin(), rows.end())},
                         {"score", board->currentScore()},
                         {"left", board->levelProgress->index()},
                         {"goals", goals},
                         {"won", board->isCompleted},
                         {"lost", board->isDefeated}};
}

} // namespace pelmora
