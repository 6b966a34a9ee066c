/*
 * Draws a day of the daily bonus and handles its reward in two separate steps. `creditSilently`
 * changes the stocks before any cell need exist. Later `show` covers today's cell, `startShowing`
 * swaps the cover for the reward, and the end of that tween calls `addBonuses`, which informs
 * counters, cloud and logs and sends `shownEvent`. Crediting and drawing both read `bonusesOf`, so
 * they agree on what a day gives.
 */
#include "game/dialogs/gifts/OneDayView.h"

#include "game/app/BonusesBank.h"
#include "game/app/GamePlayConfig.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/GameEconomy.h"
#include "game/cloud/Locations.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/gifts/SmartDailyBonusConfig.h"

#include <numbers>

namespace pelmora {

namespace {

struct Bonus {
    const char* name; ///< Also its image.
    EconomyItemType type;
    // The member of the save that holds this stock, so that one loop can credit every kind.
    int SavedData::*stock;
    int count;

    [[nodiscard]] bool isDiamonds() const { return type == EconomyItemType::DIAMONDS; }
};

// Days count from 1, and `at` throws for a day outside the table.
std::vector<Bonus> bonusesOf(int dayNum) {
    const DailyReward& day = SmartDailyBonusConfig::CONFIG.at(dayNum - 1);
    std::vector<Bonus> bonuses{
        {GamePlayConfig::BONUS_BOMB1, EconomyItemType::BOMB_SIMPLE, &SavedData::bomb1Count, day.bomb1},
        {GamePlayConfig::BONUS_BOMB2, EconomyItemType::BOMB_CROSS, &SavedData::bomb2Count, day.bomb2},
        {GamePlayConfig::BONUS_BOMB3, EconomyItemType::BOMB_COLOR, &SavedData::bomb3Count, day.bomb3},
        {GamePlayConfig::DIAMONDS, EconomyItemType::DIAMONDS, &SavedData::diamondCount, day.diamond},
    };
    // With the zero counts gone, the first entry is the day's real reward: day 2 leaves just one
    // `BONUS_BOMB1`.
    std::erase_if(bonuses, [](const Bonus& bonus) { return bonus.count <= 0; });
    return bonuses;
}

constexpr double REVEAL_TIME = 0.7;
constexpr Point MIDDLE{102, 100};

} // namespace

void OneDayView::creditSilently(int dayNum) {
    for (const Bonus& bonus : bonusesOf(dayNum)) {
        appData().*bonus.stock += bonus.count;
        // Diamonds are counted a second time, in `extraDiamondCount`.
        if (bonus.isDiamonds()) {
            appData().extraDiamondCount += bonus.count;
        }
    }
}

void OneDayView::build() {
    createContent();
    _mainContent = createFace(_isReached);
    // A big cell takes its own height whether or not it is a top one. The label of a bottom cell
    // hangs below the face.
    const double labelTop = _isBig ? -106 : _isTop ? -72 : 204;
    addTextBelow(*content, getText(Language::TXT_SMARDDB_TXT_DAY) + " " + std::to_string(_dayNum), {MIDDLE.x, labelTop},
                 {.maxWidth = 256});
}

std::shared_ptr<Sprite> OneDayView::createFace(bool showsReward) {
    auto face = addAt(*content, make<Sprite>(), MIDDLE);
    // A pivot equal to the position cancels it out: children keep the cell's own coordinates, yet
    // the face scales about `MIDDLE`. The position is read back from the sprite, so both are in
    // the same units.
    face->setPivot(face->x(), face->y());
    if (showsReward) {
        addStaticMovie(*face, _isBig ? "SmDaBoBackRichedStat" : "SmDaBoReStat");
        createReward(*face);
    } else {
        addStaticMovie(*face, _isBig ? "SmartDailybonisBackStat" : "DB_rewardBg");
        addTextBelow(*face, "?", {100, 47}, {.color = WHITE, .maxWidth = 138});
    }
    return face;
}

void OneDayView::createReward(Sprite& face) const {
    // Only the first reward is drawn, and `at` throws if the day has none.
    const Bonus bonus = bonusesOf(_dayNum).at(0);
    if (bonus.isDiamonds()) {
        addImage(face, bonus.name, {34, 49}, 0.8)->setRotation(-15 * std::numbers::pi / 180);
    } else {
        addImage(face, bonus.name, {19, 1});
    }
    addTextBelow(face, std::to_string(bonus.count), {182, 140}, {.size = 42, .maxWidth = 84});
}

// Call this after `build` and before `startShowing`, which needs the cover. The cover is added
// last and so lies on top, while the reward shrinks to nothing to be ready to grow.
void OneDayView::show() {
    _cover = createFace(false);
    _mainContent->setScale(0);
    _mainContent->setAlpha(0);
}

void OneDayView::startShowing() {
    playSound(Sound::PutBonusS);
    // Both tweens run side by side for the same time. Only the one of the reward reports its end.
    globalClock().tween(_cover, REVEAL_TIME).scale(0).alpha(0).ease(Ease::OutBack);
    globalClock()
        .tween(_mainContent, REVEAL_TIME)
        .scale(1)
        .alpha(1)
        .ease(Ease::OutBack)
        .onComplete(this, &OneDayView::addBonuses);
}

// The stocks are not touched here. A second call would log the reward again but not credit it
// again.
void OneDayView::addBonuses() {
    for (const Bonus& bonus : bonusesOf(_dayNum)) {
        if (bonus.isDiamonds()) {
            bonusesBank().updateDiamondsCount();
            cloudManager().syncDiamonds();
        }
        GameEconomy::logGot(bonus.type, bonus.count, Locations::DAILYBONUS);
        CloudManager::logFreeBonus({{"levelNum", appData().levelNum},
                                    {"product", bonus.name},
                                    {"count", bonus.count},
                                    {"maxDoneLevel", appData().maxDoneLevel}});
    }
    shownEvent.dispatch();
}

void OneDayView::destroy() {
    // The tween of the reward would otherwise go on and call `addBonuses` on a destroyed cell.
    globalClock().removeTweens(_mainContent);
    View::destroy();
}

} // namespace pelmora
