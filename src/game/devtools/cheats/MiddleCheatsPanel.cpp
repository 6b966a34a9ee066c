/*
 * Offers buttons that win, lose or restart the current level and that rewrite the player's
 * progress, plus diamonds and time traces. The level cheats act on the board by setting its flags
 * and dispatching its events; winning and losing fall back to moving maxDoneLevel when the map is
 * on screen. Changes to the progress are made in appData() first and shown by updateScreen()
 * afterwards, in several cases through saveAndReload().
 */
#include "framework/util/MMath.h"
#include "game/app/AppData.h"
#include "game/app/BonusesBank.h"
#include "game/app/Main.h"
#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"
#include "game/cloud/CloudManager.h"
#include "game/devtools/cheats/CheatPanels.h"
#include "game/devtools/cheats/OpenDialog.h"
#include "game/devtools/diagnostics/ReportOverlays.h"
#include "game/screens/map/LevelPack.h"
#include "game/ui/buttons/TextButton.h"

#include <algorithm>

namespace pelmora {

namespace {

constexpr int LAST_LEVEL = AppData::LEVEL_COUNT;
constexpr Color GREEN = CheatButton::TXT_GREEN;
constexpr Color ORANGE = CheatButton::TXT_ORANGE;

void setResult(int levelNum, int score, int stars) {
    appData().scores.setOfLevel(levelNum, score);
    appData().stars.setOfLevel(levelNum, stars);
}

void switchTime() {
    // The cast gives null when the level's progress is not a TimeProgress, so such a level is left
    // alone, as is a missing board.
    if (auto* clock = loc() != nullptr ? dynamic_cast<TimeProgress*>(loc()->levelProgress.get()) : nullptr) {
        clock->switchTimeScale();
    }
}

void grantDiamonds() {
    bonusesBank().addDiamonds(200);
    cloudManager().syncDiamonds();
    appData().write();
}

void showTimeTraces() {
    if (!Main::traceTimeMessages.empty()) {
        make<BugDialog>(BugDialog::Record{.name = "TIME TRACES", .description = Main::traceTimeMessages});
    }
}

} // namespace

void MiddleCheatsPanel::build() {
    CheatView::build();
    createLevelButtons();
    addSeparator();
    createProgressButtons();
    addSeparator();
    createNewButton("+200 Diamonds", &grantDiamonds, GREEN);
    createNewButton("TIMES", &showTimeTraces);
}

void MiddleCheatsPanel::createLevelButtons() {
    const auto restart = [this] {
        updateScreen();
        hideCheats();
    };
    createNewButton("restart", restart, ORANGE);
    createNewButton("win level", std::bind_front(&MiddleCheatsPanel::winLevel, this), GREEN);
    createNewButton("win 3 star", std::bind_front(&MiddleCheatsPanel::winWithThreeStars, this), GREEN);
    createNewButton("preDefeat", std::bind_front(&MiddleCheatsPanel::preDefeat, this), GREEN);
    createNewButton("Defeat", std::bind_front(&MiddleCheatsPanel::loseLevel, this), GREEN);
    createNewButton("Precomplete", std::bind_front(&MiddleCheatsPanel::preComplete, this), GREEN);
    // Decided while the panel is built: the button is there only if a timed level is open at that
    // moment.
    if (loc() != nullptr && loc()->isLevelForTime) {
        createNewButton("switchTime", &switchTime);
    }
}

void MiddleCheatsPanel::createProgressButtons() {
    createNewButton("next level", [this] { nextLevel(); });
    // Reads maxDoneLevel on the press, not when the button is made, so repeated presses go on by
    // 20 each time until LAST_LEVEL stops them.
    createNewButton("open 20", [this] { openLevels(appData().maxDoneLevel + 20, 1000); });
    createNewButton("open 200", std::bind_front(&MiddleCheatsPanel::openWithRandomResults, this), GREEN);
    createNewButton("open all", std::bind_front(&MiddleCheatsPanel::openLevels, this, LAST_LEVEL, 500), ORANGE);
    createNewButton("open all -1", std::bind_front(&MiddleCheatsPanel::openLevels, this, LAST_LEVEL - 1, 500), GREEN);
}

void MiddleCheatsPanel::winLevel() {
    if (loc() != nullptr && !loc()->isCompleted) {
        // Set before the event goes out, so that listeners already see a completed level and a
        // second press does not dispatch it again.
        loc()->isCompleted = true;
        loc()->completedEvent.dispatch();
        hideCheats();
    } else if (isOnScreen<LevelPack>()) {
        // On the map a win opens one more level: with maxDoneLevel at 6, level 7 becomes the last
        // done one and gets 1000 points and three stars. At LAST_LEVEL the number stays and that
        // level's result is overwritten.
        appData().maxDoneLevel = std::min(appData().maxDoneLevel + 1, LAST_LEVEL);
        setResult(appData().maxDoneLevel, 1000, 3);
        saveAndReload();
        hideCheats();
    }
}

void MiddleCheatsPanel::winWithThreeStars() {
    // The stars must be in place before winLevel() dispatches completedEvent. On the map this step
    // is not needed, as winLevel() stores three stars itself.
    if (loc() != nullptr && loc()->levelProgress) {
        loc()->levelProgress->starCount = 3;
    }
    winLevel();
}

void MiddleCheatsPanel::loseLevel() {
    if (loc() != nullptr && !loc()->isDefeated) {
        loc()->isDefeated = true;
        loc()->defeatEvent.dispatch();
        hideCheats();
    } else if (isOnScreen<LevelPack>()) {
        appData().maxDoneLevel = std::max(appData().maxDoneLevel - 1, 1);
        saveAndReload();
        hideCheats();
    }
}

void MiddleCheatsPanel::preDefeat() {
    if (GameLocation* board = loc(); board != nullptr && !board->isDefeated) {
        board->levelProgress->spentProgress();
        board->preDefeatedEvent.dispatch();
        board->removeHint();
        board->isPreDefeated = true;
        hideCheats();
    }
}

void MiddleCheatsPanel::preComplete() {
    if (loc() != nullptr && !loc()->isCompleted) {
        // This is the flag winLevel() tests too, so a later "win level" on the same board does not
        // dispatch completedEvent.
        loc()->isCompleted = true;
        loc()->preCompletedEvent.dispatch();
        hideCheats();
    }
}

void MiddleCheatsPanel::nextLevel() {
    AppData& data = appData();
    // Limiting before adding keeps the result within LAST_LEVEL: from LAST_LEVEL, the minimum is
    // LAST_LEVEL - 1 and the sum is LAST_LEVEL again.
    data.levelNum = std::min(data.levelNum, LAST_LEVEL - 1) + 1;
    if (data.levelNum > data.maxDoneLevel) {
        data.stars.setOfLevel(++data.maxDoneLevel, 2);
    }
    updateScreen();
}

// Overwrites the results of levels 1 to last, better ones included, while results above last stay
// stored. With maxDoneLevel at 6, "open 20" passes 26 and gives levels 1 to 26 a score of 1000 and
// three stars.
void MiddleCheatsPanel::openLevels(int last, int score) {
    appData().maxDoneLevel = std::min(last, LAST_LEVEL);
    for (int levelNum = 1; levelNum <= appData().maxDoneLevel; ++levelNum) {
        setResult(levelNum, score, 3);
    }
    saveAndReload();
}

void MiddleCheatsPanel::openWithRandomResults() {
    appData().maxDoneLevel = 200;
    for (int levelNum = 1; levelNum <= appData().maxDoneLevel; ++levelNum) {
        const int score = MMath::randomInt(2000, 3000);
        setResult(levelNum, score, MMath::randomInt(1, 3));
    }
    saveAndReload();
}

void MiddleCheatsPanel::saveAndReload() {
    appData().write();
    updateScreen();
}

} // namespace pelmora
