/*
 * Waits while the board is idle, then marks a possible move with pulsing tiles and frames.
 * Starting the wait also looks for the move, and a board without one is handed to a
 * ShufflingManager instead. removeHint ends both the wait and the display, and must run before a
 * new wait can start, because _timeIsGoing blocks a second one.
 */
#include "game/board/turn/HintManager.h"

#include "display/Display.h"
#include "game/app/AppData.h"
#include "game/board/GameLocation.h"
#include "game/board/effects/HintFrame.h"
#include "game/board/tiles/Tile.h"
#include "game/board/turn/HintsManagerHelper.h"
#include "game/board/turn/ShufflingManager.h"
#include "game/board/tutorial/TutorialScript.h"

namespace pelmora {

namespace {

constexpr int HINTS_OFF = -1;

/// Turns a frame's open side, which starts on the right, toward the other cell of the swap.
void openToward(HintFrame& frame, Cell step) {
    if (step == DirectionNames::UP) {
        frame.up();
    } else if (step == DirectionNames::DOWN) {
        frame.down();
    } else if (step == DirectionNames::LEFT) {
        frame.left();
    }
}

} // namespace

void HintManager::build() {
    Controller::build();
    appData().hintsAreChanged.addListener(this, &HintManager::onHintsChanged);
    startUnVisibleHintTime();
}

void HintManager::startUnVisibleHintTime() {
    if (_timeIsGoing || !loc()->isIdle()) {
        return;
    }
    initHintPoints();
    // _timeIsGoing stays false here, so a later call can search again.
    if (_hintPoints.empty()) {
        _shuffle = make<ShufflingManager>();
        return;
    }
    // Set even when hints are off: the search for a move, and with it the shuffle, does not depend
    // on that setting.
    _timeIsGoing = true;
    if (appData().hintTime != HINTS_OFF) {
        addDelayedCall(globalClock(), appData().hintTime, &HintManager::showHint);
    }
}

void HintManager::initHintPoints() {
    // A move from the tutorial script takes precedence over one found on the board.
    _hintPoints = TutorialScript::hintAt(loc()->scriptLevel, loc()->matchTurnCount);
    if (_hintPoints.empty()) {
        _hintPoints = HintsManagerHelper::findMove(loc()->tileMatrix);
    }
}

void HintManager::showHint() {
    if (appData().hintTime == HINTS_OFF) {
        return;
    }
    for (const Cell cell : _hintPoints) {
        Tile* tile = loc()->tileMatrix.getValue(cell);
        if (tile == nullptr) {
            continue;
        }
        tile->startHintEffect();
        _hintTiles.push_back(weak(tile));

        // pos() is the centre of the cell, so half a block less each way is its upper left corner.
        const Point corner = tile->pos() - Point{0.5, 0.5} * blockSize();
        if (_hintPoints.size() == 1) {
            _hintFrames.push_back(make<HintFrameBig>(corner));
        } else {
            // For cells (2, 3) and (2, 4) the first frame keeps its opening on the right and the
            // second is turned left.
            const Cell other = cell == _hintPoints.front() ? _hintPoints.back() : _hintPoints.front();
            openToward(*_hintFrames.emplace_back(make<HintFrame>(corner)), other - cell);
        }
    }
}

void HintManager::removeHint() {
    // The tiles are held weakly, since one may be gone before its hint ends.
    for (const auto& hinted : std::exchange(_hintTiles, {})) {
        if (const auto tile = hinted.lock()) {
            tile->stopHintEffect();
        }
    }
    for (const auto& frame : std::exchange(_hintFrames, {})) {
        frame->destroy();
    }
    // Also cancels a hint that is still waiting to be shown.
    removeAllDelayedCalls();
    _timeIsGoing = false;
}

void HintManager::onHintsChanged() {
    removeHint();
    startUnVisibleHintTime();
}

void HintManager::destroy() {
    removeHint();
    appData().hintsAreChanged.removeListeners(this);
    if (_shuffle) {
        _shuffle->destroy();
    }
    Controller::destroy();
}

} // namespace pelmora
