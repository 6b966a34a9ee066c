/*
 * Sets up and tears down a running level and keeps its win, loss and pause state. createInstance()
 * makes an empty object, and create() then fills it: the block size first, then the engine, the
 * clock and the layers, and after them the level creator. The process flags decide through
 * isSettled() and isIdle() when the board counts as busy, while wins and losses go out as events.
 * After a win, EventPreCompleteAniamtionEnded brings in the BombExploder.
 */
#include "game/board/GameLocation.h"

#include "display/Display.h"
#include "framework/device/DeviceAdapt.h"
#include "framework/util/MathUtils.h"
#include "game/app/AppData.h"
#include "game/app/AppLayers.h"
#include "game/app/Application.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/Main.h"
#include "game/app/sound/SingleSound.h"
#include "game/board/BoardArt.h"
#include "game/board/BombExploder.h"
#include "game/board/Engine.h"
#include "game/board/GameModes.h"
#include "game/board/LevelLayers.h"
#include "game/board/construction/EditingLevelCreator.h"
#include "game/board/construction/LevelCreator.h"
#include "game/board/effects/ChokoBreake.h"
#include "game/board/hud/GameMenu.h"
#include "game/board/hud/TaskPanel.h"
#include "game/board/turn/HintManager.h"
#include "game/board/turn/TileManager.h"
#include "game/board/tutorial/TipManager.h"
#include "game/chest/level/ChestEventTipDialog.h"
#include "game/devtools/EditingLevelData.h"

#include <algorithm>

namespace pelmora {

namespace {

// In design pixels.
constexpr double TOP_MENU_HEIGHT = 230;
constexpr double BOTTOM_MENU_HEIGHT = 230;
constexpr double MARGIN_VER = 140;

struct Fit {
    double sideMargin;
    double largestBlock;
};

constexpr Fit TALL_PHONE_FIT{18, 220};
constexpr Fit USUAL_FIT{100, 190};

constexpr int PROGRESS_SOUND_FRAMES = 60;

/// The rows and columns of the board that is about to be built.
std::pair<int, int> gridSize() {
    const AppData& data = appData();
    if (data.editingLevelData && data.editingLevelData->cells) {
        return {data.editingLevelData->cells->rowCount(), data.editingLevelData->cells->colCount()};
    }
    // A level without rows counts as 0 by 0; otherwise the length of the first row stands for all
    // of them.
    const auto& rows = currentLevelRecord().tileMatrix;
    return {static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows.front().size())};
}

void noteLevelStarted() {
    AppData& data = appData();
    // Set at the start of a level, not at a loss: a retry of the same level keeps the loss count,
    // and another level resets it to 0 and saves.
    if (data.lastLostLevel != data.levelNum) {
        data.lastLostLevel = data.levelNum;
        data.currLosesCount = 0;
        data.write();
    }
}

} // namespace

void GameLocation::createInstance() {
    destroyInstance();
    _instance = make<GameLocation>();
}

void GameLocation::destroyInstance() {
    if (_instance) {
        // The instance stays reachable through instance() until its destruction has run.
        _instance->destroy();
        _instance = nullptr;
    }
}

void GameLocation::create() {
    const AppData& data = appData();
    isLevelForTime = data.getTimeByNumInSec(data.levelNum) > 0;
    scriptLevel = data.editingLevelData ? 0 : data.levelNum;
    initBlockSize();

    engine = make<Engine>();
    levelProgresSnd = engine->add<SingleSound>(std::vector{Sound::TimeBackS}, PROGRESS_SOUND_FRAMES);
    gameClock = make<AnimationClock>();
    // The board's time runs on a clock of its own inside the global one, so a pause can take it
    // out and leave the rest running.
    globalClock().add(gameClock);
    layers = make<LevelLayers>(*appLayers().screen);
    backTileOne = ChokoBreake::makePool(ChokoBreake::ChokoBreakeOne);
    backTileTwo = ChokoBreake::makePool(ChokoBreake::ChokoBreakeTwo);

    if (data.editingLevelData) {
        EditingLevelCreator().createLevel();
    } else {
        LevelCreator().createLevel();
    }
    noteLevelStarted();
    EventPreCompleteAniamtionEnded.addListener(this, &GameLocation::onPreCompleteAnimationEnded);
    if (GameModes::isChestEvent()) {
        ChestEventTipDialog::show();
    }
}

// Takes the largest block that fits both ways, up to a cap. The menus and the margin take 230 +
// 230 + 140 = 600 design pixels of the height, and the bottom ad takes its share too. With a width
// of 900 for 9 columns, a height of 960 for 8 rows and a cap of 190, the block is min(100, 120,
// 190) = 100.
void GameLocation::initBlockSize() {
    const auto [rows, columns] = gridSize();
    const Fit fit = Main::isiPhone ? TALL_PHONE_FIT : USUAL_FIT;
    const double width = Main::stageWidth - 2 * adaptSize(fit.sideMargin);
    const double height =
        Main::stageHeight - adaptSize(TOP_MENU_HEIGHT + BOTTOM_MENU_HEIGHT + MARGIN_VER) - app().bottomAdHeight();
    blockSize = toInt(std::min({width / columns, height / rows, adaptSize(fit.largestBlock)}));
    // The scale comes from the whole-number block size, not from the exact quotient, so the art
    // matches the grid.
    blockScale = blockSize / adaptSize(ART_BLOCK_SIZE);
}

void GameLocation::destroy() {
    // A second call returns at once, and so does a call on a level that create() has not filled,
    // where the members used below are still null.
    if (std::exchange(_isDisposed, true) || !engine) {
        return;
    }
    keepUntilFrameEnd();
    gameClock->leaveClocks();
    if (tipManager) {
        tipManager->destroy();
    }
    if (gameMenu) {
        gameMenu->destroy();
    }
    layers->destroy();
    engine->destroy();
    gameClock->purge();
}

bool GameLocation::isSettled() const {
    // tileManager is read only when all four flags are clear, and it must exist by then.
    return !isChangingProcess && !isRemovingProcess && !isFallingProcess && !isShufflingProcess &&
           tileManager->leftMovingLines == 0;
}

void GameLocation::checkOnComplete() {
    // With no task panels all_of is true, so such a level is won at the first check. The flag is
    // set before the dispatch, so a listener that calls this again does not win twice.
    if (!isCompleted && std::ranges::all_of(taskPanels, &TaskPanel::isCompleted)) {
        removeHint();
        isCompleted = true;
        preCompletedEvent.dispatch();
    }
}

void GameLocation::onPreDefeat() {
    // Below this level number the defeat is final and needs only the two flags clear. From it on,
    // the board must be idle, and isPreDefeated then keeps later calls from repeating the event
    // while it is set.
    if (appData().levelNum < GamePlayConfig::TIME_IAP_FROM_LEVEL) {
        if (!isCompleted && !isDefeated) {
            isDefeated = true;
            defeatEvent.dispatch();
        }
    } else if (isIdle()) {
        preDefeatedEvent.dispatch();
        removeHint();
        isPreDefeated = true;
    }
}

void GameLocation::onCollectGoalValue(std::string_view name, int count) {
    for (const auto& panel : taskPanels) {
        if (panel->name == name) {
            panel->setGrabbedValue(panel->grabbedValue() + count);
        }
    }
}

void GameLocation::onSetPaused() {
    gameClock->leaveClocks();
    isPaused = true;
    engine->stop();
}

// Puts back only the clock; the engine stays stopped until it is started, as startEngine() does.
void GameLocation::onRemPaused() {
    isPaused = false;
    globalClock().add(gameClock);
}

void GameLocation::startEngine() {
    engine->start();
}

void GameLocation::createHintManager() {
    if (!hintManager) {
        hintManager = engine->add<HintManager>();
    }
}

void GameLocation::startHintSearch() const {
    if (hintManager) {
        hintManager->startUnVisibleHintTime();
    }
}

void GameLocation::removeHint() const {
    if (hintManager) {
        hintManager->removeHint();
    }
}

void GameLocation::playMatchSound() {
    using namespace Sound;
    constexpr std::array SOUNDS{Match1S, Match2S, Match3S, Match4S, Match5S};
    playSound(SOUNDS.at(MathUtils::getRandomInt(0, SOUNDS.size() - 1)));
}

void GameLocation::updateYPositions() const {
    gameMenu->updateYPositions();
}

void GameLocation::setCurrentScore(int score) {
    _currentScore = score;
    // The score may be set before the menu exists.
    if (gameMenu) {
        gameMenu->updateScore();
    }
}

void GameLocation::onPreCompleteAnimationEnded() {
    bombExploder = engine->add<BombExploder>();
}

} // namespace pelmora
