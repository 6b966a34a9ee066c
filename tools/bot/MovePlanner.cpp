/*
 * Rates the possible moves of a board by simulating what each sets off at once, without refilling
 * the board. rateMoves() first works out what a hit on each cell is worth, then swaps two codes at
 * a time in one shared grid, runs a Trial on the moves that would count, and swaps them back. A
 * Trial works on its own copy of the squares and the wanted colours; hit() and fire() call each
 * other, so one booster can set off the next, and emptied cells end the chain.
 */
#include "bot/MovePlanner.h"

#include "game/board/TileCodes.h"
#include "game/board/turn/MatchSearch.h"

#include <algorithm>
#include <cstdlib>

namespace pelmora {

namespace {

using namespace TilesInfo;
using Square = BoardView::Square;

// What things are worth, in tiles of a wanted colour.
constexpr double ANY_TILE = 0.1;
constexpr double LOW_ROW = 0.01; // For each row: a low match stirs more of the board.
constexpr double WANTED_TILE = 1;
constexpr double CHOCOLATE_LAYER = 2.5;
constexpr double LAST_CHOCOLATE = 12; // Shared among the cells that are left.
constexpr double NEAR_CHOCOLATE = 0.25;
constexpr double ROCK_HIT = 1.2;
constexpr double ITEM_STEP = 3;
constexpr std::array<double, 3> BOOSTER_MADE{4, 6, 9};
constexpr std::array<double, 3> BOOSTER_KEPT{2, 3.5, 4.5};

double worthOf(const std::array<double, 3>& table, int boosterCode) {
    return table.at(static_cast<std::size_t>(boosterCode - TILE_BOMB));
}

/// What a hit on each cell is worth apart from the colour that stands there.
Grid<double> rateCells(const Grid<Square>& squares) {
    Grid<double> worth(squares.rowCount(), squares.colCount());
    const auto add = [&](Cell cell, double value) {
        if (worth.contains(cell)) {
            worth.setValue(cell, worth.at(cell) + value);
        }
    };
    int chocolateCells = 0;
    for (const Cell cell : squares.cells()) {
        chocolateCells += squares.at(cell).chocolate > 0 ? 1 : 0;
    }
    for (const Cell cell : squares.cells()) {
        const Square& square = squares.at(cell);
        add(cell, (square.rockHits > 0 ? ROCK_HIT : ANY_TILE) + LOW_ROW * cell.i);
        if (square.chocolate > 0) {
            // With 4 chocolate cells left each gains 2.5 + 12 / 4 = 5.5; the last one gains 2.5 +
            // 12 = 14.5.
            add(cell, CHOCOLATE_LAYER + LAST_CHOCOLATE / chocolateCells);
            // New neighbours are the only way to a cell that no move reaches yet.
            for (const Cell near : CellRange(4, 3)) {
                // The pull grows as chocolate runs out: 0.25 with one cell left, 0.025 with ten.
                // Neighbours beyond the edge are dropped by add().
                add(cell + near - Cell{1, 1}, NEAR_CHOCOLATE / chocolateCells);
            }
        }
        if (isDropDown(square.tileNum)) {
            // Clearing a cell under a dropping item lets it sink, so all of them down to the last
            // row gain: an item in row 5 of 9, counted from 0, raises rows 6, 7 and 8.
            for (Cell below{cell.i + 1, cell.j}; worth.contains(below); ++below.i) {
                add(below, ITEM_STEP);
            }
        }
    }
    return worth;
}

/// Plays the first wave of one move on a copy of the board, and adds up what it hits.
class Trial {
public:
    // Expects codes with the move already swapped in, while the view still shows the board before
    // it.
    Trial(const BoardView& view, const Grid<double>& cellWorth, const TileCodes& codes, Move move)
        : _view(view), _cellWorth(cellWorth), _squares(view.squares), _wanted(view.colorsWanted) {
        carry(move.from, move.to);
        carry(move.to, move.from);

        const int dragged = codes.at(move.to);
        const int pushed = codes.at(move.from);
        // A double tap finds the same booster at both ends and must not pass for a pair.
        if (move.from != move.to && isBooster(dragged) && isBooster(pushed)) {
            firePair(move, std::min(dragged, pushed), std::max(dragged, pushed));
            return;
        }
        match(findMatches(codes, true));
        // On a double tap the partner is the booster itself, so a TILE_COLOR gets no colour to
        // clear and fire() falls back on a drawn one.
        if (isBooster(dragged)) {
            fire(move.to, pushed);
        } else if (isBooster(pushed)) {
            fire(move.from, dragged);
        }
    }

    [[nodiscard]] double value() const { return _value; }

private:
    // Reads from the untouched view, since the first carry has already overwritten one end in
    // _squares. An item moved one row down adds 3, one row up takes off 3, and a sideways move
    // adds nothing.
    void carry(Cell from, Cell to) {
        setTile(to, _view.squares.at(from).tileNum);
        if (isDropDown(_squares.at(to).tileNum)) {
            _value += ITEM_STEP * (to.i - from.i);
        }
    }

    void setTile(Cell cell, int tileNum) {
        Square square = _squares.at(cell);
        square.tileNum = tileNum;
        _squares.setValue(cell, square);
    }

    void match(const std::vector<MatchData>& matches) {
        using namespace DirectionNames;
        std::vector<Cell> rocks;
        for (const MatchData& found : matches) {
            // A booster made on the last moves would find no use, so it adds nothing.
            if (isBooster(found.bonusNum) && !_view.isEndNear) {
                _value += worthOf(BOOSTER_MADE, found.bonusNum);
            }
            for (const Cell cell : found.coordinates) {
                for (const Cell step : {UP, DOWN, LEFT, RIGHT}) {
                    // Looked at before hit() can open the lock: a tile that is still locked does
                    // not reach the rocks beside it. The search keeps a rock next to several
                    // matched tiles to one hit.
                    if (_squares.at(cell).lockNum == 0 && _squares.at(cell + step).rockHits > 0 &&
                        std::ranges::find(rocks, cell + step) == rocks.end()) {
                        rocks.push_back(cell + step);
                    }
                }
                hit(cell);
            }
        }
        std::ranges::for_each(rocks, [this](Cell rock) { hit(rock); });
    }

    void hit(Cell cell) {
        Square square = _squares.at(cell);
        if (square.tileNum == TILE_EMPTY || isDropDown(square.tileNum)) {
            return;
        }
        if (isBooster(square.tileNum)) {
            fire(cell, TILE_EMPTY);
            return;
        }
        _value += _cellWorth.at(cell);
        if (square.lockNum > 0) {
            --square.lockNum;
        } else if (square.rockHits > 1) {
            --square.rockHits;
        } else {
            // The count goes down even below zero, so just the tiles still wanted add to the
            // value: with 2 wanted and 3 hit, two score.
            if (isColor(square.tileNum) && _wanted.at(square.tileNum)-- > 0) {
                _value += WANTED_TILE;
            }
            square.tileNum = TILE_EMPTY;
        }
        _squares.setValue(cell, square);
    }

    template <class Test>
    void hitWhere(Test test) {
        for (const Cell cell : _squares.cells()) {
            if (test(cell)) {
                hit(cell);
            }
        }
    }

    // Reach 1 covers 3 by 3 cells, reach 2 covers 5 by 5.
    void hitBlock(Cell center, int reach) {
        hitWhere(
            [=](Cell cell) { return std::max(std::abs(cell.i - center.i), std::abs(cell.j - center.j)) <= reach; });
    }

    // Reach 0 covers the row and column of the centre, reach 1 three of each.
    void hitLines(Cell center, int reach) {
        hitWhere(
            [=](Cell cell) { return std::min(std::abs(cell.i - center.i), std::abs(cell.j - center.j)) <= reach; });
    }

    void spend(Cell cell) {
        // Using a booster costs what keeping it was worth: a bomb takes off 2, except near the
        // end, when there is no point in keeping it.
        _value += _cellWorth.at(cell) - (_view.isEndNear ? 0 : worthOf(BOOSTER_KEPT, _squares.at(cell).tileNum));
        setTile(cell, TILE_EMPTY);
    }

    void fire(Cell cell, int partner) {
        const int booster = _squares.at(cell).tileNum;
        // Emptied before the blast, or the blast would hit the booster and fire it again without
        // end.
        spend(cell);
        if (booster == TILE_BOMB) {
            hitBlock(cell, 1);
        } else if (booster == TILE_CROSS) {
            hitLines(cell, 0);
        } else if (isColor(partner)) {
            hitWhere([&](Cell target) { return _squares.at(target).tileNum == partner; });
        } else {
            hitAnyColor(0);
        }
    }

    void firePair(Move move, int weaker, int stronger) {
        spend(move.from);
        spend(move.to);
        if (weaker == TILE_COLOR) {
            hitWhere([&](Cell cell) { return !isBooster(_squares.at(cell).tileNum); });
        } else if (stronger == TILE_COLOR) {
            hitAnyColor(_view.isEndNear ? 0 : worthOf(BOOSTER_KEPT, weaker));
        } else if (weaker == TILE_CROSS) {
            hitLines(move.to, 1);
        } else {
            hitBlock(move.to, 2);
            if (stronger == TILE_CROSS) {
                hitLines(move.to, 0);
            }
        }
    }

    /// The colour is left to chance, so each tile counts by the odds that its colour is drawn.
    void hitAnyColor(double extraPerTile) {
        // Nothing is removed here, as no one colour is known. A colour with 6 of 30 tiles and a
        // total worth of 5 adds 5 * 6 / 30 = 1.
        std::array<int, 8> tiles{};
        std::array<double, 8> worth{};
        int total = 0;
        for (const Cell cell : _squares.cells()) {
            if (const int color = _squares.at(cell).tileNum; isColor(color)) {
                worth.at(color) += _cellWorth.at(cell) + extraPerTile;
                worth.at(color) += ++tiles.at(color) <= _wanted.at(color) ? WANTED_TILE : 0;
                ++total;
            }
        }
        for (int color = TILE_RED_ONE; color <= TILE_TUR_SEV && total > 0; ++color) {
            _value += worth.at(color) * tiles.at(color) / total;
        }
    }

    const BoardView& _view;
    const Grid<double>& _cellWorth;
    Grid<Square> _squares;
    std::array<int, 8> _wanted;
    double _value = 0;
};

void swapCodes(TileCodes& codes, Move move) {
    const int code = codes.at(move.from);
    codes.setValue(move.from, codes.at(move.to));
    codes.setValue(move.to, code);
}

} // namespace

std::vector<RatedMove> rateMoves(const BoardView& view) {
    const Grid<double> cellWorth = rateCells(view.squares);
    TileCodes codes(view.squares.rowCount(), view.squares.colCount());
    for (const Cell cell : codes.cells()) {
        codes.setValue(cell, view.squares.at(cell).tileNum);
    }

    std::vector<RatedMove> moves;
    const auto tryMove = [&](Move move) {
        swapCodes(codes, move);
        if (isBooster(codes.at(move.from)) || isBooster(codes.at(move.to)) ||
            wouldLineUp(codes, move.from, codes.at(move.from)) || wouldLineUp(codes, move.to, codes.at(move.to))) {
            moves.push_back({move, Trial(view, cellWorth, codes, move).value()});
        }
        swapCodes(codes, move);
    };
    for (const Cell cell : codes.cells()) {
        if (!view.squares.at(cell).canMove()) {
            continue;
        }
        if (isBooster(codes.at(cell))) {
            tryMove({cell, cell});
        }
        // Right and down are enough for each pair of neighbours to come up once.
        for (const Cell other : {cell + DirectionNames::RIGHT, cell + DirectionNames::DOWN}) {
            if (view.squares.at(other).canMove()) {
                tryMove({cell, other});
                if (isBooster(codes.at(cell)) && isBooster(codes.at(other))) {
                    tryMove({other, cell});
                }
            }
        }
    }
    return moves;
}

} // namespace pelmora
