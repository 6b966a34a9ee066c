/*
 * Turns the matches and boosters of a wave into actions, runs them and reports the wave's end.
 * handleMatches() first collects the actions in a list sorted by priority, and startActions() then
 * starts them from the back. Each action's endEvent leads to endOneActionHandler(), which drops it
 * and dispatches allActionsEnded once the list is empty.
 */
#include "game/board/actions/ActionHandler.h"

#include "game/board/GameLocation.h"
#include "game/board/actions/ActionsManager.h"
#include "game/board/actions/MatchActions.h"
#include "game/board/actions/PairActions.h"
#include "game/board/tiles/Tile.h"

#include <algorithm>

namespace pelmora {

namespace {

using namespace TilesInfo;

std::shared_ptr<BaseAction> makePairAction(const MatchesNewData& data) {
    const auto pair = [&](int kind) {
        return OneMatchData{data.firstTile, data.secondTile, {kind, {data.firstTile->cell()}}, true};
    };
    // The codes are 9 for a bomb, 10 for a cross and 11 for a colour booster, so the order of the
    // tests matters. If the weaker one is 11, both are. A bomb with a colour booster gives 9 and
    // 11, fails the first test and passes the second, which hands on the 9.
    const auto [weaker, stronger] = std::minmax(data.firstTile->tileNum, data.secondTile->tileNum);
    if (weaker == TILE_COLOR) {
        return make<MegaColorColorAction>(pair(TILE_MEGA_COLOR_COLOR));
    }
    if (stronger == TILE_COLOR) {
        return make<MegaColorPlBombsAction>(pair(TILE_MEGA_COLOR_BOMB), weaker);
    }
    if (weaker == TILE_CROSS) {
        return make<MegaCrossCrossAction>(pair(TILE_MEGA_CROSS_CROSS));
    }
    if (stronger == TILE_CROSS) {
        return make<MegaBombCrossAction>(pair(TILE_MEGA_BOMB_CROSS));
    }
    return make<MegaBombBombAction>(pair(TILE_MEGA_BOMB_BOMB));
}

} // namespace

void ActionHandlerBase::addAction(const std::shared_ptr<BaseAction>& action) {
    action->endEvent.addListener(this, &ActionHandlerBase::endOneActionHandler);
    const auto priorityOf = [](const auto& entry) { return entry->priority; };
    // Ascending by priority, with a new action behind its equals. As starting goes from the back,
    // the highest priority starts first and, among equals, the latest added.
    _actions.insert(std::ranges::upper_bound(_actions, action->priority, {}, priorityOf), action);
    ActionsManager::getInstance().add(action);
}

void ActionHandlerBase::startActions() {
    // Every start may add, start and end other actions, so each round looks at the list afresh.
    while (true) {
        const auto next =
            std::find_if(_actions.rbegin(), _actions.rend(), [](const auto& action) { return !action->isStarted(); });
        if (next == _actions.rend()) {
            return;
        }
        (*next)->doAction();
    }
}

void ActionHandlerBase::endOneActionHandler(BaseAction* action) {
    // The action leaves the list before the test. Actions that it added while running are still in
    // there and keep the wave open.
    remAction(*action);
    if (_actions.empty()) {
        onAllActionsEnded();
    }
}

void ActionHandlerBase::remAction(BaseAction& action) {
    // This list still holds the action while the registry destroys it, so the reference stays
    // valid up to the erase.
    ActionsManager::getInstance().rem(action);
    std::erase_if(_actions, [&](const auto& entry) { return entry.get() == &action; });
}

void ActionHandlerBase::destroy() {
    // Actions still running are destroyed with their end events silenced, so no wave end is
    // reported from here.
    ActionsManager::destroyInstance();
    allActionsEnded.destroy();
    Controller::destroy();
}

void ActionHandlerNew::handleMatches(const MatchesNewData& data, bool manualy) {
    _lastManually = manualy;
    // From here on isSettled() is false, so the board takes no touches.
    loc()->isRemovingProcess = true;

    for (const MatchData& match : data.matchDataVec) {
        if (match.colorNum == TILE_DROPDOWN1) {
            addAction(make<DropDownAction>(match));
        } else {
            addAction(make<SimpleMatchAction>(OneMatchData{data.firstTile, data.secondTile, match, data.isBonus}));
        }
    }
    if (data.isBonus) {
        const auto& first = data.firstTile;
        const auto& second = data.secondTile;
        // Two different boosters merge only if the swap made no match. Otherwise one booster goes
        // off alone, the first tile if it is one.
        if (data.matchDataVec.empty() && first != second && first->isBonus() && second->isBonus()) {
            addAction(makePairAction(data));
        } else {
            parseBooserMatch(first->isBonus() ? *first : *second, first, second);
        }
    }
    // Starting waits until the list is full, so priority holds across the wave and an action that
    // ends at once cannot end the wave early.
    startActions();
}

void ActionHandlerNew::parseBooserMatch(const Tile& boosterTile, const std::shared_ptr<Tile>& first,
                                        const std::shared_ptr<Tile>& second, bool isStartActions) {
    const OneMatchData match{first, second, {boosterTile.tileNum, {boosterTile.cell()}}, true};
    if (boosterTile.tileNum == TILE_BOMB) {
        addAction(make<SimpleBombAction>(match));
    } else if (boosterTile.tileNum == TILE_CROSS) {
        addAction(make<CrossBombAction>(match));
    } else {
        const auto& partner = first.get() == &boosterTile ? second : first;
        // A colour booster swapped with a tile of code 3 gets 3. Without a swap, or beside another
        // booster, it gets -1.
        addAction(make<ColorBombAction>(match, partner && !partner->isBonus() ? partner->tileNum : -1));
    }
    if (isStartActions) {
        startActions();
    }
}

} // namespace pelmora
