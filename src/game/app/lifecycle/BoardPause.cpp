/*
 * Pauses the running board for an interruption and then restores its earlier state. The board is
 * held weakly, so one that is gone or disposed in the meantime is left alone.
 */
#include "game/app/lifecycle/BoardPause.h"

#include "game/board/Engine.h"
#include "game/board/GameLocation.h"

namespace pelmora {

void BoardPause::begin() {
    if (GameLocation* board = loc()) {
        _board = weak(board);
        _wasPaused = board->isPaused;
        _wasEngineRunning = board->engine->isRunning();
        board->onSetPaused();
    }
}

void BoardPause::hold() {
    const auto board = _board.lock();
    if (!board || board->isDisposed()) {
        return;
    }
    // The state must be read before onSetPaused overwrites it. If a closing dialog resumes a board
    // that was paused at the start, _wasPaused turns false and stays so through later frames, and
    // end() resumes the board.
    _wasPaused = _wasPaused && board->isPaused;
    _wasEngineRunning = _wasEngineRunning || board->engine->isRunning();
    board->onSetPaused();
}

void BoardPause::end() {
    const auto board = std::exchange(_board, {}).lock();
    if (!board || board->isDisposed()) {
        return;
    }
    if (!_wasPaused) {
        board->onRemPaused();
    }
    if (_wasEngineRunning) {
        board->startEngine();
    }
}

} // namespace pelmora
