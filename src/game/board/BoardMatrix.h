#pragma once

#include "game/board/Cell.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace pelmora {

class BackTile;
class Tile;

/// A rectangle of values. Reading outside it gives the empty value, so callers look at neighbours freely.
template <class Value>
class Grid {
public:
    Grid() = default;
    Grid(int rowCount, int colCount)
        : _rowCount(rowCount), _colCount(colCount), _values(static_cast<std::size_t>(rowCount * colCount)) {}

    [[nodiscard]] int rowCount() const { return _rowCount; }
    [[nodiscard]] int colCount() const { return _colCount; }
    [[nodiscard]] CellRange cells() const { return {_rowCount, _colCount}; }

    [[nodiscard]] bool contains(Cell cell) const {
        return cell.i >= 0 && cell.i < _rowCount && cell.j >= 0 && cell.j < _colCount;
    }

    [[nodiscard]] const Value& at(Cell cell) const { return contains(cell) ? _values[indexOf(cell)] : NOTHING; }

    void setValue(Cell cell, Value value) {
        if (!contains(cell)) {
            throw std::out_of_range("a cell outside the grid was written");
        }
        _values[indexOf(cell)] = std::move(value);
    }

    void addRow() { resize(_rowCount + 1, _colCount); }
    void removeRow() { resize(_rowCount - 1, _colCount); }
    void setColCount(int colCount) { resize(_rowCount, colCount); }

private:
    // NOLINTNEXTLINE(bugprone-misplaced-widening-cast): a board is far too small to overflow an int.
    [[nodiscard]] std::size_t indexOf(Cell cell) const { return static_cast<std::size_t>(cell.i * _colCount + cell.j); }

    void resize(int rowCount, int colCount) {
        Grid resized(rowCount, colCount);
        for (const Cell cell : resized.cells()) {
            resized.setValue(cell, at(cell));
        }
        *this = std::move(resized);
    }

    static inline const Value NOTHING{};

    int _rowCount = 0;
    int _colCount = 0;
    std::vector<Value> _values;
};

/// A grid of board objects; a slot may be empty.
template <class Element>
class BoardMatrix : public Grid<std::shared_ptr<Element>> {
public:
    using Grid<std::shared_ptr<Element>>::Grid;

    [[nodiscard]] Element* getValue(Cell cell) const { return this->at(cell).get(); }
};

/// The pieces of a board. An empty slot is an empty cell or a hole.
using TileMatrix = BoardMatrix<Tile>;

/// The cells of a board. An empty slot is a hole.
using BackMatrix = BoardMatrix<BackTile>;

} // namespace pelmora
