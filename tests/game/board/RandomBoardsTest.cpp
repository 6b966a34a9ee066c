/*
 * Plays boards whose layout, limits and touches all come from one seeded random source, and looks
 * for tiles that are lost, doubled or stuck. Monkey starts a random level through LevelRunner,
 * then alternates acts with frames and adds score, match turns and progress to a history string.
 * The first test replays some seeds to compare their histories, and tears each board down to see
 * that no object or clock entry stays behind. The second has LevelRunner play whole levels itself
 * and compares the results by seed. Both depend on the random draws coming in the same order each
 * time.
 */
#include "base/Numbers.h"
#include "bot/BoardTouches.h"
#include "bot/LevelRunner.h"
#include "display/Display.h"
#include "game/app/AppData.h"
#include "game/app/BonusesBank.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/hud/BonusIcon.h"
#include "game/board/hud/LevelProgress.h"
#include "game/board/tiles/Tile.h"
#include "game/board/turn/FallManager.h"
#include "headless/HeadlessHost.h"
#include "support/ConsoleRecorder.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

// An unset variable gives `otherwise`; one that is set but empty still goes through parseInt.
int numberFromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr ? parseInt(text) : otherwise;
}

/// Builds a board by lot and touches it at random.
class Monkey {
public:
    // The member initialisers seed _random before the body makes its first draw. Any draw added or
    // moved here shifts all that follow, so a known seed would then give another board.
    Monkey(LevelRunner& runner, int seed) : _host(runner.host()), _random(seed) {
        // Hint time and booster stock outlive a single board, so both are set anew; a replay of
        // the same seed has to begin with the same values.
        appData().hintTime = chance(0.7) ? 3 : -1;
        for (int booster = 1; booster <= 3; ++booster) {
            BonusesBank::bombCount(booster) = 3;
        }
        runner.start(randomLevel(), seed);
    }

    /// Ends wherever the last act leaves the board, and tells what was seen on the way.
    std::string play() {
        // The limit is drawn once, for 0 to 69 acts. A fatal failure in a helper leaves that
        // helper alone, so the loop has to ask for failures itself to stop at the act that caused
        // one.
        for (int acts = below(70); acts > 0 && !testing::Test::HasFailure(); --acts) {
            act();
            // Up to 39 frames, or in one case out of twenty up to 299, so that some acts interrupt
            // a running cascade and others meet a board at rest.
            runFrames(below(chance(0.05) ? 300 : 40));
            if (chance(0.25)) {
                awaitAnswer();
            }
            _history +=
                fmt::format("{} {} {};", loc()->currentScore(), loc()->matchTurnCount, loc()->levelProgress->counter());
        }
        return _history;
    }

private:
    // Callers use the result as an index below `limit`: a draw of 0.5 with a limit of 20 gives 10.
    int below(int limit) { return toInt(_random.next() * limit); }
    bool chance(double odds) { return _random.next() < odds; }
    // Inside braces the two draws run from left to right, row before column, whatever the
    // compiler.
    Cell anyCell() { return {below(loc()->levelHeight), below(loc()->levelWidth)}; }

    LevelData randomLevel() {
        // Repeated codes weigh more: 0 fills three of the 25 places, so it makes up 12% of the odd
        // cells, and 9 makes up 8%.
        constexpr std::array ODD_CODES{0,  0,  0,  2,  3,  4,  5,  6,  7,  8,  9,  9, 10,
                                       10, 11, 11, 12, 13, 14, 15, 16, 32, 33, 34, 99};
        LevelData level;
        // Now and then a tutorial's script meets a board that it was not written for.
        level.num = chance(0.1) ? 1 + below(11) : 100;
        // Mostly 4 to 6 colours, with 0 in a tenth of the levels.
        level.colorCount = chance(0.1) ? 0 : 4 + below(3);
        level.moves = 1 + below(12);
        // A quarter of the levels get a time of 2 to 16; the others keep 0.
        level.time = chance(0.25) ? 2 + below(15) : 0;
        level.score = below(3000);
        level.colorTargets = {below(40), below(2) * 10};
        level.dropDown = below(4);
        // Drawn once for the whole board, so that boards range from almost plain ones to ones
        // where about 70% of the cells are odd.
        const double oddity = _random.next() * 0.7;
        // One row is made and copied for each line, which keeps the matrix rectangular even when
        // height and width differ.
        level.tileMatrix.resize(chance(0.6) ? 9 : 1 + below(9), std::vector<int>(chance(0.6) ? 9 : 1 + below(9)));
        for (auto& row : level.tileMatrix) {
            std::ranges::generate(row, [&] { return chance(oddity) ? ODD_CODES.at(below(ODD_CODES.size())) : 1; });
        }
        return level;
    }

    // The kind is drawn before the board's state is looked at, so each act uses up that draw. Of
    // its 20 values, 0 to 3 stand for one rare act each, 4 to 7 for a tap, 8 to 10 for a swipe,
    // and the remaining nine for a legal move, which keeps the game going.
    void act() {
        constexpr std::array STEPS{DirectionNames::UP, DirectionNames::DOWN, DirectionNames::LEFT,
                                   DirectionNames::RIGHT};
        GameLocation& board = *loc();
        const int kind = below(20);
        // While this flag is up each act lands here, so the act lowers it before it has the
        // progress recast.
        if (board.isPreDefeated) {
            board.isPreDefeated = false;
            board.levelProgress->recastProgress();
        } else if (board.isCompleted && !board.bombExploder) {
            // As long as a bombExploder exists, a completed board does not get here and takes the
            // ordinary touches below instead.
            board.EventPreCompleteAniamtionEnded.dispatch();
        } else if (kind == 0) {
            board.onSetPaused();
            runFrames(below(120));
            board.onRemPaused();
            board.startEngine();
        } else if (kind == 1) {
            _host.tap(board.bonusIcon.at(below(3))->content->getBounds(nullptr).center());
        } else if (kind == 2) {
            appData().hintsAreChanged.dispatch();
        } else if (kind == 3) {
            _host.drag(surfacePointOf(anyCell()), surfacePointOf(anyCell()), below(30));
        } else if (kind < 8) {
            tapCell(_host, anyCell());
        } else if (kind < 11) {
            const Cell cell = anyCell();
            // From a cell on the edge the step may point off the board, which is a case worth
            // trying too.
            swipeCells(_host, cell, cell + STEPS.at(below(4)));
        } else {
            makeLegalMove();
        }
    }

    // Picks among the moves by lot and ignores their rating. The early return matters, since at(0)
    // on an empty list would throw.
    void makeLegalMove() {
        const auto moves = rateMoves(BoardView::of(*loc()));
        if (moves.empty()) {
            return;
        }
        const Move move = moves.at(below(static_cast<int>(moves.size()))).move;
        // A move from a cell to itself has no direction to swipe in, so it is made as two taps on
        // that cell.
        if (move.from == move.to || chance(0.3)) {
            tapCell(_host, move.from);
            tapCell(_host, move.to);
        } else {
            swipeCells(_host, move.from, move.to);
        }
    }

    // Frames run one by one so that checkCells() sees each of them. The paint at the end is drawn
    // for even when the count is 0.
    void runFrames(int count) {
        for (; count > 0; --count) {
            _host.runFrames(1);
            checkCells();
        }
        if (chance(0.1)) {
            display().paint();
        }
    }

    /// A board that has no move whatever its colours shuffles for good, and that is its answer.
    void awaitAnswer() {
        const GameLocation& board = *loc();
        ASSERT_TRUE(_host.runUntil([&] { return board.isSettled() || board.isShufflingProcess; }, 120));
        // Settled is not yet idle, and a shuffling board is still in motion; neither has resting
        // tiles to examine.
        if (!board.isIdle()) {
            return;
        }
        // For the last tiles to fade and the last to stop bouncing.
        runFrames(25);
        int tileCount = 0;
        for (const Cell cell : board.tileMatrix.cells()) {
            if (const Tile* tile = board.tileMatrix.getValue(cell)) {
                ++tileCount;
                EXPECT_TRUE(tile->content->position() == tile->pos() && tile->content->alpha() == 1 &&
                            !tile->isFalling());
                EXPECT_FALSE(board.matchTurnCount > 0 && tile->canMove() &&
                             fallTargetOf(cell) == cell + DirectionNames::DOWN)
                    << "a tile hangs in the air";
            }
        }
        // Compares both ways of counting: the loop above starts from the cells, this count from
        // the pictures. A tile dropped from the matrix but left on its layer shows up as a
        // difference.
        EXPECT_EQ(touchableTileCount(), tileCount) << "a tile is on display that no cell holds";
    }

    /// Tiles are the only things on their layer, tips aside, whose pictures take touches.
    static int touchableTileCount() {
        // The cast to a reference throws if a child of the layer is no Sprite. A child counts
        // once, however many of its direct parts take touches, and parts that are Sprites
        // themselves do not count.
        return static_cast<int>(std::ranges::count_if(layers()->tile->children(), [](const auto& child) {
            const auto& parts = dynamic_cast<const Sprite&>(*child).children();
            return std::ranges::any_of(parts, [](const auto& part) {
                return part->touchable() && dynamic_cast<const Sprite*>(part.get()) == nullptr;
            });
        }));
    }

    // An empty cell passes. A tile has to name the very cell that holds it, must not be on its way
    // out, and needs a back cell beneath it.
    static void checkCells() {
        for (const Cell cell : loc()->tileMatrix.cells()) {
            const Tile* tile = loc()->tileMatrix.getValue(cell);
            if (tile != nullptr && (tile->cell() != cell || tile->isRemoving() || !loc()->backMatrix.at(cell))) {
                FAIL() << "the wrong tile is in cell " << cell.i << "," << cell.j;
            }
        }
    }

    HeadlessHost& _host;
    Random _random;
    std::string _history;
};

// PELMORA_RANDOM_BOARDS=5000 plays more of them, and PELMORA_FIRST_BOARD names the seed to begin with.
TEST(RandomBoardsTest, SurviveRandomTouchesPausesAndExits) {
    const ConsoleRecorder console;
    LevelRunner runner;
    // The sizes of both clocks before the first board are the measure that each later teardown has
    // to come back to.
    const auto clockLoad = [] { return std::pair(globalClock().size(), independentClock().size()); };
    const auto loadAtRest = clockLoad();

    const int first = numberFromEnvironment("PELMORA_FIRST_BOARD", 1);
    // The end is exclusive: the defaults play seeds 1 to 40, of which 10, 20, 30 and 40 are played
    // twice.
    const int end = first + numberFromEnvironment("PELMORA_RANDOM_BOARDS", 40);
    for (int seed = first; seed < end && !HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("board {}", seed));
        const std::string history = Monkey(runner, seed).play();
        if (seed % 10 == 0) {
            EXPECT_EQ(Monkey(runner, seed).play(), history);
        }

        // Taken before destroyInstance(), while the board can still be reached, and held weakly so
        // that the test does not keep it alive itself.
        const std::weak_ptr<Object> board = weak(loc());
        const std::weak_ptr<Object> tiles = layers()->tile;
        GameLocation::destroyInstance();
        releaseParked();
        EXPECT_EQ(clockLoad(), loadAtRest);
        EXPECT_TRUE(board.expired() && tiles.expired());
        EXPECT_THAT(problems(), testing::IsEmpty());
    }
}

// With 200 moves the level is won, and the end bonus is 100 for each move left: 60 used would give
// 14000. With a time of 10 it is lost, after at most one move at once and one more per
// THINKING_TIME. Seed 7 is then played again after other games and has to give an equal result.
TEST(LevelRunnerTest, TheSameSeedGivesTheSameGameWhateverWasPlayedBefore) {
    const ConsoleRecorder console;
    LevelRunner runner;
    LevelData byMoves = appData().getLevelDataByNum(12);
    byMoves.moves = 200;
    LevelData byTime = byMoves;
    byTime.time = 10;

    const PlayResult won = runner.play(byMoves, 7);
    EXPECT_EQ(won.outcome, Outcome::Won);
    EXPECT_EQ(won.endBonus, 100 * (200 - won.movesUsed));

    const PlayResult lost = runner.play(byTime, 7);
    EXPECT_EQ(lost.outcome, Outcome::Lost);
    EXPECT_LE(lost.movesUsed, 1 + 10 / Bot::THINKING_TIME);

    EXPECT_FALSE(runner.play(byMoves, 8) == won);
    EXPECT_TRUE(runner.play(byMoves, 7) == won);

    // No line of three fits on two by two cells.
    byMoves.tileMatrix = {{1, 2}, {1, 1}};
    EXPECT_EQ(runner.play(byMoves, 7).outcome, Outcome::NoMoves);
}

} // namespace
} // namespace pelmora
