/*
 * Turns taps, releases and swipes into a selection and then a swap. `swapWithOrSelect` starts the
 * animation, `onMoveIsEnded` exchanges the cells and hands the matches to the action handler, and
 * a swap that brings nothing is animated back. When a wave of actions ends, `onAllActionsEnded`
 * lets the tiles fall, spends the player's move and asks for the verdict on the turn.
 * `isChangingProcess` goes up with the swap and stays up until the swap back, a cascade or the end
 * of the wave lowers it.
 */
#include "game/board/turn/TileChanger.h"

#include "game/board/BoardArt.h"
#include "game/board/GameLocation.h"
#include "game/board/actions/ActionHandler.h"
#include "game/board/tiles/Tile.h"
#include "game/board/turn/TileManager.h"
#include "game/board/tutorial/TipManager.h"
#include "game/board/tutorial/TutorialScript.h"

namespace pelmora {

namespace {

bool tutorialAllows(Cell cell) {
    return TutorialScript::allowsCell(loc()->scriptLevel, loc()->matchTurnCount, cell);
}

void closeTip() {
    if (const auto& tips = loc()->tipManager) {
        tips->destroyCurrentTip();
    }
}

std::optional<Cell> cellOf(const std::shared_ptr<Tile>& tile) {
    return tile ? std::optional(tile->cell()) : std::nullopt;
}

} // namespace

void TileChanger::onNewSelectedTile(TouchManager* /*sender*/, const TileSelection& selection) {
    Tile& tile = *selection.tile;
    // A swipe reports the tile it arrives at, so the cell it came from is that tile's cell minus
    // the step. The tutorial has to allow both.
    if (!tutorialAllows(tile.cell()) || (selection.swipe && !tutorialAllows(tile.cell() - *selection.swipe))) {
        return;
    }
    if (!tile.canMove()) {
        clearSelection();
    } else if (selection.swipe) {
        onSwipe(tile, *selection.swipe);
    } else {
        onTouchDown(tile);
    }
}

void TileChanger::onTouchDown(Tile& tile) {
    if (!_firstSelectedTile) {
        select(&tile);
        return;
    }
    // A second tap on a plain tile takes effect when it is released.
    if (!tile.isBonus() || _secondSelectedTile) {
        return;
    }
    if (&tile != _firstSelectedTile.get()) {
        swapWithOrSelect(tile);
    } else if (TutorialScript::allowsDoubleTap(loc()->scriptLevel, loc()->matchTurnCount)) {
        // A double tap uses one tile as both halves of the swap and skips the animation;
        // `exchangeCells` then puts the tile back into its own cell.
        _secondSelectedTile = _firstSelectedTile;
        tile.setSelected(false);
        onMoveIsEnded();
    }
}

void TileChanger::onSwipe(Tile& neighbour, Cell direction) {
    if (!_firstSelectedTile || _secondSelectedTile) {
        return;
    }
    Tile* start = loc()->tileMatrix.getValue(neighbour.cell() - direction);
    if (start == nullptr) {
        select(&neighbour);
    } else {
        select(start);
        swapWithOrSelect(neighbour);
    }
}

void TileChanger::onUnselctTile(TouchManager* /*sender*/, Tile* tile) {
    if (!_firstSelectedTile || tile == nullptr) {
        return;
    }
    if (tile->cell() != _firstSelectedTile->cell()) {
        if (tutorialAllows(tile->cell())) {
            swapWithOrSelect(*tile);
        }
    } else if (!std::exchange(_firstTap, false)) {
        // The first release after selecting only clears `_firstTap` and keeps the tile selected;
        // the next release on the same cell gets here.
        clearSelection();
    }
}

void TileChanger::select(Tile* tile) {
    if (_firstSelectedTile) {
        _firstSelectedTile->setSelected(false);
    }
    _firstSelectedTile = tile != nullptr ? shared(tile) : nullptr;
    if (tile != nullptr) {
        tile->setSelected(true);
    }
}

void TileChanger::swapWithOrSelect(Tile& tile) {
    _firstTap = true;
    if (!tile.cell().isBeside(_firstSelectedTile->cell())) {
        select(&tile);
        return;
    }
    _firstSelectedTile->setSelected(false);
    _secondSelectedTile = shared(&tile);
    loc()->isChangingProcess = true;
    playSound(Sound::ChangeTilesS);
    moveTiles(&TileChanger::onMoveIsEnded);
}

void TileChanger::clearSelection() {
    select(nullptr);
    _secondSelectedTile = nullptr;
    _firstTap = true;
}

void TileChanger::moveTiles(void (TileChanger::*onEnd)()) {
    // The end of the first tile's move stands for both.
    _firstSelectedTile->changingEndedEvent.addListener(this, onEnd);
    _firstSelectedTile->changeTo(_secondSelectedTile->pos());
    _secondSelectedTile->changeTo(_firstSelectedTile->pos());
}

void TileChanger::exchangeCells() {
    // Otherwise the listener of the swap would fire again at the end of the swap back.
    _firstSelectedTile->changingEndedEvent.removeListeners(this);
    // Both cells are read before either tile is told its new one.
    const Cell first = _firstSelectedTile->cell();
    const Cell second = _secondSelectedTile->cell();
    loc()->tileMatrix.setValue(second, _firstSelectedTile);
    loc()->tileMatrix.setValue(first, _secondSelectedTile);
    _firstSelectedTile->setCell(second);
    _secondSelectedTile->setCell(first);
}

void TileChanger::onMoveIsEnded() {
    GameLocation& board = *loc();
    // The search reads the matrix, so the tiles must have changed cells first.
    exchangeCells();
    addListenerOnEndMove();

    // `data` holds its own shares of the tiles and its own booster flag, so the test below still
    // works if handling the matches clears the selection.
    const MatchesNewData data{_firstSelectedTile, _secondSelectedTile, board.tileManager->searchMatch3New(true),
                              _firstSelectedTile->isBonus() || _secondSelectedTile->isBonus()};
    board.actionHandler->handleMatches(data, true);
    closeTip();

    // With no match and no booster the swap is undone. The removing flag is lowered here because
    // `startTilesFalling`, which does it after a wave, is not reached this way.
    if (data.matchDataVec.empty() && !data.isBonus) {
        board.isRemovingProcess = false;
        playSound(Sound::BadMoveS);
        moveTiles(&TileChanger::onMoveBackIsEnded);
    }
}

void TileChanger::onMoveBackIsEnded() {
    exchangeCells();
    loc()->isChangingProcess = false;
    clearSelection();
    // A search that was asked for during the swap has been turned down.
    loc()->startHintSearch();
}

void TileChanger::onMoveWithMatches() {
    loc()->isChangingProcess = false;
    clearSelection();
}

std::optional<Cell> TileChanger::getFirstSelectedTileCoo() const {
    return cellOf(_firstSelectedTile);
}

std::optional<Cell> TileChanger::getSecondSelectedTileCoo() const {
    return cellOf(_secondSelectedTile);
}

void TileChanger::addListenerOnEndMove() {
    loc()->actionHandler->allActionsEnded.addListener(this, &TileChanger::onAllActionsEnded);
}

// `wasManual` is a copy: when nothing falls, the next cascade starts inside this call.
void TileChanger::onAllActionsEnded(ActionHandlerBase* /*sender*/, bool wasManual) {
    GameLocation& board = *loc();
    // Counts waves, cascades included. It goes up before the tiles fall, because `nextRefillCode`
    // deals level 1's fixed tiles while it equals 1.
    ++board.matchTurnCount;
    // Holds the verdict on the turn back until its move has been spent.
    board.isChangingProcess = true;
    board.tileManager->onAllActionsEnded();
    board.wasFirstMatch = true;
    closeTip();
    clearSelection();
    // A cascade costs no move.
    if (wasManual) {
        board.moveEvent.dispatch();
    }
    board.createHintManager();
    board.removeHint();
    board.isChangingProcess = false;
    board.tileManager->checkOnEndTurnLastActions();
}

} // namespace pelmora
