/*
 * Closes the books on a finished level: it collects the figures of the play from the board,
 * updates the stored progress and sends a record to the cloud. A win and a loss start from the
 * same set of fields and add their own. A win reads the level's losses before the progress is
 * saved, since saving sets them back to zero. A loss is logged first and raises its counters
 * afterwards.
 */
#include "game/app/rewards/LevelResults.h"

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/board/GameLocation.h"
#include "game/board/GameModes.h"
#include "game/board/hud/LevelProgress.h"
#include "game/board/hud/TaskPanel.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/GameEconomy.h"
#include "game/cloud/Locations.h"
#include "services/OVMobileUtils.h"

#include <fmt/format.h>

#include <cmath>

namespace pelmora {

namespace {

constexpr int CHEST_LEVEL_STARS = 3;

// A half goes up, also below zero: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double value) {
    return toInt(std::floor(value + 0.5));
}

/// The fields that a victory and a failure share.
Value::Record recordOfPlay(const GameLocation& board, int stars) {
    const int levelNum = appData().levelNum;
    return {{"levelNum", levelNum},
            {"levelVersion", appData().getVersionByNum(levelNum)},
            {"scores", board.currentScore()},
            {"stars", stars},
            {"bomb1", board.bomb1Used},
            {"bomb2", board.bomb2Used},
            {"bomb3", board.bomb3Used},
            {"continues", board.continuesUsed},
            {"bomb1_pl", board.prebooster1Used},
            {"bomb3_pl", board.prebooster2Used}, // Named after the booster that it places.
            {"levelMode", GameModes::GetGameMode()}};
}

void reportMilestone(int levelNum) {
    if (levelNum == 30) {
        OVMobileUtils::registerLevelAchieved(levelNum);
    } else if (levelNum == 50 || levelNum == 70 || levelNum == 100) {
        OVMobileUtils::registerAttributionEvent(fmt::format("level{}", levelNum));
    }
}

void saveProgress(int levelNum, int stars, int score) {
    AppData& data = appData();
    // Taken before maxDoneLevel is raised below; afterwards it would be false for each win.
    const bool isFirstWin = levelNum > data.maxDoneLevel;
    data.stars.setOfLevel(levelNum, std::max(stars, data.stars.ofLevel(levelNum)));
    // With the mark at 10, a first score for level 7 moves it back to 6, so that level 7 no longer
    // counts as uploaded. This has to come before the new score is stored, or the test for 0 would
    // miss it.
    if (data.scores.ofLevel(levelNum) == 0) { // A level skipped so far may lie below the mark.
        data.maxUploadedLevel = std::min(data.maxUploadedLevel, levelNum - 1);
    }
    data.scores.setOfLevel(levelNum, std::max(score, data.scores.ofLevel(levelNum)));
    data.loses.setOfLevel(levelNum, 0);
    data.maxDoneLevel = std::max(levelNum, data.maxDoneLevel);
    data.write();
    if (isFirstWin) {
        reportMilestone(levelNum);
    }
}

int percentOfGoalsReached(const GameLocation& board) {
    double goal = 0;
    double reached = 0;
    for (const auto& panel : board.taskPanels) {
        goal += panel->goalValue();
        reached += panel->grabbedValue();
    }
    // Goals of 20 and 10 with 15 and 10 reached give 25 of 30, so 83. Without goals the answer is
    // 0 rather than a division by zero.
    return goal == 0 ? 0 : roundHalfUp(100 * reached / goal);
}

} // namespace

void WinDataCalculator::calculateAndWriteData() {
    const GameLocation& board = *loc();
    const int levelNum = appData().levelNum;
    const bool isChestEvent = GameModes::isChestEvent();
    const int stars = isChestEvent ? CHEST_LEVEL_STARS : board.levelProgress->starCount;
    _levelScore = board.currentScore();

    Value::Record victory = recordOfPlay(board, stars);
    victory["leftMoves"] = roundHalfUp(board.levelProgress->progressLeft);
    victory["loses"] = appData().loses.ofLevel(levelNum);

    // A chest level writes no progress, so its stars go only into the victory record.
    if (isChestEvent) {
        GameEconomy::logGot(EconomyItemType::KEY, 1, Locations::INLEVEL);
    } else {
        saveProgress(levelNum, stars, _levelScore);
    }
    cloudManager().sync();
    cloudManager().logVictory(victory);
}

void FailuresDataCalculator::calculateFailure() const {
    const GameLocation& board = *loc();
    Value::Record failure = recordOfPlay(board, board.levelProgress->starCount);
    failure["fuuu"] = percentOfGoalsReached(board);
    cloudManager().logFailure(failure);

    AppData& data = appData();
    ++data.currLosesCount;
    data.loses.setOfLevel(data.levelNum, data.loses.ofLevel(data.levelNum) + 1);
    data.write();
}

} // namespace pelmora
