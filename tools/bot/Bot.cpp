/*
 * Plays a board through touches in a loop: wait until it rests, deal with a tip, choose a move,
 * perform it, look for an outcome. verdict() reads the outcome from the board, and an empty result
 * means that play goes on. BoardView and rateMoves() supply the rated moves, from which
 * chooseMove() takes the best that the tutorial script and a covering tip allow. The steps after
 * the wait use loc() unchecked, which relies on waitForTurn() giving Blocked when there is no
 * board.
 */
#include "bot/Bot.h"

#include "bot/BoardTouches.h"
#include "game/board/GameLocation.h"
#include "game/board/turn/TileChanger.h"
#include "game/board/tutorial/Tip.h"
#include "game/board/tutorial/TipManager.h"
#include "game/board/tutorial/TutorialScript.h"
#include "headless/HeadlessHost.h"

#include <algorithm>

namespace pelmora {

namespace {

/// Seconds to wait for the board. A cascade on three colours can be very long.
constexpr double PATIENCE = 300;
constexpr double SHUFFLE_PATIENCE = 40;

/// Moves whose worth differs by less may be taken for one another.
constexpr double WHIM = 0.15;

// The order matters: a completed board counts as won even if a defeat flag is set or it is paused.
std::optional<Outcome> verdict() {
    const GameLocation* board = loc();
    if (board == nullptr) {
        return Outcome::Blocked;
    }
    if (board->isCompleted) {
        return Outcome::Won;
    }
    if (board->isDefeated || board->isPreDefeated) {
        return Outcome::Lost;
    }
    return board->isPaused ? std::optional(Outcome::Blocked) : std::nullopt;
}

const Tip* currentTip() {
    return loc()->tipManager ? loc()->tipManager->currentTip.get() : nullptr;
}

bool followsScript(Move move) {
    const int level = loc()->scriptLevel;
    const int turn = loc()->matchTurnCount;
    return TutorialScript::allowsCell(level, turn, move.from) && TutorialScript::allowsCell(level, turn, move.to) &&
           (move.from != move.to || TutorialScript::allowsDoubleTap(level, turn));
}

/// A swap that goes back. It ends a tip whose bright cells have no move.
std::optional<Move> idleSwap(const BoardView& view, const Tip& tip) {
    using namespace DirectionNames;
    for (const Cell cell : tip.kind.visibleCells) {
        for (const Cell step : {LEFT, RIGHT, DOWN, UP}) {
            if (view.squares.at(cell).canMove() && view.squares.at(cell + step).canMove()) {
                return Move{cell, cell + step};
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::string_view nameOf(Outcome outcome) {
    constexpr std::array NAMES{"won", "lost", "no moves", "blocked", "hung"};
    return NAMES.at(static_cast<std::size_t>(outcome));
}

Outcome Bot::play() {
    while (true) {
        if (const auto outcome = playMove()) {
            return *outcome;
        }
    }
}

std::optional<Outcome> Bot::playMove() {
    if (const auto outcome = waitForTurn()) {
        return outcome;
    }
    if (const Tip* tip = currentTip(); tip != nullptr && tip->kind.isClosable) {
        tapCell(_host, {0, 0});
        // If the same tip survives the tap, going on would repeat the tap for ever, so play ends.
        // Otherwise the next call waits for the board again.
        return currentTip() == tip ? std::optional(Outcome::Blocked) : std::nullopt;
    }
    if (loc()->isLevelForTime) {
        // Game time runs on while the bot thinks, so the counter may run out meanwhile; hence the
        // second wait.
        _host.run(THINKING_TIME);
        if (const auto outcome = waitForTurn()) {
            return outcome;
        }
    }
    const auto move = chooseMove();
    if (!move) {
        return Outcome::Blocked;
    }
    perform(*move);
    if (const auto outcome = verdict()) {
        return outcome;
    }
    // A board that is still settled did not react to the touches, and trying again could go on
    // without end.
    return loc()->isSettled() ? std::optional(Outcome::Blocked) : std::nullopt;
}

std::optional<Outcome> Bot::waitForTurn() {
    double shuffleTime = 0;
    const auto isOver = [&] {
        // Adds up the frames spent shuffling within this one wait; other frames leave the sum as
        // it is.
        shuffleTime += loc() != nullptr && loc()->isShufflingProcess ? FRAME_TIME : 0;
        return verdict() || isBoardAtRest() || shuffleTime > SHUFFLE_PATIENCE;
    };
    if (!_host.runUntil(isOver, PATIENCE)) {
        return Outcome::Hung;
    }
    return shuffleTime > SHUFFLE_PATIENCE ? Outcome::NoMoves : verdict();
}

std::optional<Move> Bot::chooseMove() {
    const BoardView view = BoardView::of(*loc());
    std::vector<RatedMove> moves = rateMoves(view);
    const Tip* tip = currentTip();
    for (RatedMove& rated : moves) {
        rated.value += WHIM * _random.next();
    }
    std::ranges::sort(moves, std::greater(), &RatedMove::value);
    if (tip != nullptr && tip->kind.arrows) {
        const auto [one, other] = *tip->kind.arrows;
        // The swap that the arrows show goes first whatever its rating, in either direction; the
        // partition is stable, so the rest stay in order of worth.
        std::ranges::stable_partition(moves, [shown = Move{one, other}](const RatedMove& rated) {
            return rated.move == shown || rated.move == Move{shown.to, shown.from};
        });
    }

    for (const auto& [move, value] : moves) {
        // A swap can be dragged from either end, so if the script or the tip bars one, the other
        // is tried.
        for (const Move attempt : {move, Move{move.to, move.from}}) {
            // Only a tip hides cells, and a hit test is dear.
            if (followsScript(attempt) && (tip == nullptr || canTouch(attempt.from))) {
                ++_movesMade;
                return attempt;
            }
        }
    }
    // This swap is left out of _movesMade.
    return tip != nullptr ? idleSwap(view, *tip) : std::nullopt;
}

void Bot::perform(Move move) {
    // Whoever played before the bot may have left a tile selected.
    loc()->tileChanger->nullFirstTile();
    if (move.from == move.to) {
        tapCell(_host, move.from);
        tapCell(_host, move.from);
    } else {
        swipeCells(_host, move.from, move.to);
    }
}

} // namespace pelmora
