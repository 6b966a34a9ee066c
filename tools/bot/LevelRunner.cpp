/*
 * Starts the whole game once on a headless host, then swaps boards in and out beneath it. start()
 * replaces the level data and the board singleton; play() hands that board to a bot and reads the
 * result off it before the next start() destroys it. With no screen up, a frame listener from the
 * constructor drives the board's engine, so time passes on the board as the host runs.
 */
#include "bot/LevelRunner.h"

#include "display/Display.h"
#include "framework/sound/SoundManager.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/Main.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"
#include "game/board/hud/TaskPanel.h"
#include "game/screens/ScreenManager.h"
#include "headless/HeadlessHost.h"
#include "platform/Platform.h"
#include "services/core/ServicesStore.h"

namespace pelmora {

namespace {

/// Long enough for everything that the start of the game sets off to have ended.
constexpr double SETTLING_TIME = 30;

/// A device whose owner has answered the privacy questions, so that no sheet covers the board.
HeadlessOptions consentingDevice() {
    const auto storage = std::make_shared<MemoryStorage>();
    MemoryStore& store = storage->openStore("ovdata_pelmora");
    store.set(saved::POLICY_ACCEPTED, true);
    store.set(saved::ADS_CONSENT, false);
    store.flushed = store.data();
    HeadlessOptions options;
    options.storage = storage;
    return options;
}

// Sums over all goals, so bigger goals weigh more: 10 of 20 and 30 of 30 give 40 / 50 = 0.8. A
// level that asks for nothing counts as fully done.
double goalShareOf(const GameLocation& board) {
    double grabbed = 0;
    double asked = 0;
    for (const auto& goal : board.taskPanels) {
        grabbed += goal->grabbedValue();
        asked += goal->goalValue();
    }
    return asked > 0 ? grabbed / asked : 1;
}

} // namespace

LevelRunner::LevelRunner() : _host(std::make_unique<HeadlessHost>(consentingDevice())), _game(make<Main>()) {
    _host->runUntil([this] { return _game->failure() || app().wasGameLoadedToResponsiveState(); });
    if (!app().wasGameLoadedToResponsiveState()) {
        throw std::runtime_error(_game->failure().value_or("the game did not start"));
    }
    // With no current screen, the listener below takes over the stepping of the board.
    app().screenManager->destroyCurrentScreen();
    app().snd->setMuted(true);
    appData().hintTime = GamePlayConfig::HINT_TIMES.back();
    _host->run(SETTLING_TIME);

    // Looks up loc() on each frame, so one listener serves every board that start() creates.
    display().enterFrameEvent.addListener([] {
        // A level screen steps its own board.
        if (loc() != nullptr && app().currentScreen() == nullptr) {
            loc()->engine->step();
        }
    });
}

// Runs before the members are destroyed, so the board goes while the game and its host still
// exist.
LevelRunner::~LevelRunner() {
    GameLocation::destroyInstance();
}

void LevelRunner::start(const LevelData& level, std::uint64_t seed) {
    GameLocation::destroyInstance();
    AppData& data = appData();
    data.playableLevelsData = {level};
    data.levelNum = level.num;
    // Spares the board a write of the whole save.
    data.lastLostLevel = level.num;
    // Seeded before the board is created, so that whatever its creation draws is already
    // repeatable.
    platform().random->seed(seed);
    GameLocation::createInstance();
    loc()->create();
}

PlayResult LevelRunner::play(const LevelData& level, std::uint64_t seed) {
    start(level, seed);
    int frames = 0;
    const auto counter = make<Object>();
    display().enterFrameEvent.addListener(counter.get(), [&frames] { ++frames; });

    // The complement gives the bot a seed that differs from the board's.
    Bot bot(*_host, ~seed);
    PlayResult result{.outcome = bot.play(), .movesUsed = bot.movesMade()};
    const GameLocation& board = *loc();
    result.secondsUsed = board.isLevelForTime ? level.time - board.levelProgress->counter() : 0;
    result.score = board.currentScore();
    result.endBonus = result.won() ? board.levelProgress->endBonus() : 0;
    result.goalShare = goalShareOf(board);
    result.playSeconds = frames * FRAME_TIME;
    return result;
}

} // namespace pelmora
