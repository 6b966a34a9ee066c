#pragma once

namespace pelmora {

/// A place on the board: row `i` from the top and column `j` from the left, both from 0.
struct Cell {
    int i = 0;
    int j = 0;

    friend constexpr Cell operator+(Cell a, Cell b) { return {a.i + b.i, a.j + b.j}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.i - b.i, a.j - b.j}; }
    friend constexpr Cell operator*(Cell a, int factor) { return {a.i * factor, a.j * factor}; }
    friend constexpr bool operator==(Cell, Cell) = default;

    [[nodiscard]] constexpr bool isBeside(Cell other) const {
        const Cell gap = *this - other;
        return gap.i * gap.i + gap.j * gap.j == 1;
    }
};

/// The four directions of a swipe or a sweeping line, each as the step to the next cell.
namespace DirectionNames {
constexpr Cell UP{-1, 0};
constexpr Cell RIGHT{0, 1};
constexpr Cell DOWN{1, 0};
constexpr Cell LEFT{0, -1};
} // namespace DirectionNames

/// Every cell of a grid, row by row from the top and each row from the left.
class CellRange {
public:
    struct Iterator {
        Cell cell;
        int colCount;

        constexpr Cell operator*() const { return cell; }
        constexpr bool operator==(const Iterator& other) const { return cell == other.cell; }

        constexpr Iterator& operator++() {
            if (++cell.j == colCount) {
                cell = {cell.i + 1, 0};
            }
            return *this;
        }
    };

    constexpr CellRange(int rowCount, int colCount) : _rowCount(colCount > 0 ? rowCount : 0), _colCount(colCount) {}

    [[nodiscard]] constexpr Iterator begin() const { return {{0, 0}, _colCount}; }
    [[nodiscard]] constexpr Iterator end() const { return {{_rowCount, 0}, _colCount}; }

private:
    int _rowCount;
    int _colCount;
};

} // namespace pelmora
