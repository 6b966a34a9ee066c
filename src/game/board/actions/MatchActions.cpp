/*
 * Clears matches, turns bigger ones into boosters and collects drop-down items. A match that earns
 * no booster is exploded in place; otherwise a second action is queued, started at once, and the
 * first one ends. That second action empties the cells, slides the tiles to one of them, waits for
 * the last to arrive and then creates the booster.
 */
#include "game/board/actions/MatchActions.h"

#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/actions/ActionHandler.h"
#include "game/board/effects/BoardEffects.h"
#include "game/board/hud/TaskPanel.h"
#include "game/board/tiles/Tile.h"
#include "game/board/turn/TileChanger.h"
#include "game/board/turn/TileManager.h"

namespace pelmora {

namespace {

constexpr double MATCH_TIME = 0.3;
constexpr double BOOSTER_DELAY = 0.1;
constexpr double COLLECT_TIME = 0.5;

} // namespace

void SimpleMatchAction::start() {
    GameLocation& board = *loc();
    GameLocation::playMatchSound();
    if (_match.matchData.bonusNum == MatchData::NO_BONUS) {
        tileManager().explodeBonus(_match.matchData.coordinates);
        finishAfter(MATCH_TIME);
        return;
    }
    // The selected cells must be stored before `_match` is copied into the new action, because its
    // `chooseCell` looks for them there.
    _match.firstPos = board.tileChanger->getFirstSelectedTileCoo();
    _match.seconPos = board.tileChanger->getSecondSelectedTileCoo();
    board.actionHandler->addAction(make<BoosterCreationAction>(_match));
    board.actionHandler->startActions();
    onFinishDelay();
}

void BoosterCreationAction::start() {
    std::vector<std::shared_ptr<Tile>> sliding;
    for (const Cell matched : _match.matchData.coordinates) {
        Tile* tile = tileMatrix().getValue(matched);
        // Unlocked tiles leave the matrix now, so their cells count as empty when `chooseCell`
        // runs below. A locked tile gets a hit where it stands and takes no part in the slide; if
        // no tile can slide, no booster is made.
        if (tile != nullptr && tile->lockNum() == 0) {
            sliding.push_back(shared(tile));
            tileMatrix().setValue(matched, nullptr);
        } else {
            tileManager().removeTile(tile);
        }
    }
    if (sliding.empty()) {
        finishAfter(MATCH_TIME);
        return;
    }
    // The count has to be complete before the first slide starts, since each arrival lowers it.
    _slidingCount = sliding.size();
    _boosterCell = chooseCell();
    const Point target = cellCenter(_boosterCell.value());
    for (const auto& tile : sliding) {
        // The tile runs this callback itself, so it is alive then.
        tile->slideTo(target, weakly(this, [this, &arrived = *tile] { onTileArrived(arrived); }));
    }
}

std::optional<Cell> BoosterCreationAction::chooseCell() const {
    for (const Cell matched : _match.matchData.coordinates) {
        // A cell the player selected wins if it is empty. With a match on (2,1) to (2,4) and a
        // swap between (3,3) and (2,3), the first two cells are passed over and (2,3) is returned.
        if ((matched == _match.firstPos || matched == _match.seconPos) && tileMatrix().getValue(matched) == nullptr) {
            return matched;
        }
    }
    return tileManager().defineBonusPos(_match.matchData.coordinates);
}

void BoosterCreationAction::onTileArrived(Tile& tile) {
    tileManager().removeTile(&tile, Removal::Fast);
    if (--_slidingCount == 0) {
        after(BOOSTER_DELAY, [this] { createBooster(); });
    }
}

void BoosterCreationAction::createBooster() {
    // Two matches can share a cell, and the other one may have put its booster there by now.
    if (_boosterCell && tileMatrix().getValue(*_boosterCell) != nullptr) {
        _boosterCell = chooseCell();
    }
    // The second choice may find no cell either; then no booster appears, but the action still
    // ends.
    if (_boosterCell) {
        tileManager().createBonus(*_boosterCell, _match.matchData.bonusNum);
    }
    onFinishDelay();
}

void DropDownAction::start() {
    Tile* item = tileMatrix().getValue(cell());
    tileManager().removeTile(item, Removal::DropDown);
    engine()->add<DropHideHide>(cellCenter(cell()));
    loc()->onCollectGoalValue(TaskPanel::DROPDOWN, 1);
    --loc()->dropDownOnStageCount;
    finishAfter(COLLECT_TIME);
}

} // namespace pelmora
