#pragma once

#include "game/board/BoardMatrix.h"
#include "game/board/TileCodes.h"

namespace pelmora {

class Sprite;
struct LevelData;

/// The grids with which the editor starts.
namespace EditorCreator {

/// Plain cells with tiles of random colours.
Grid<CellContent> newGrid(int rowCount, int colCount);

/// A level's rows, with random colours. An unknown code stays as a tile's number, so that saving keeps it.
Grid<CellContent> gridOf(const LevelData& level);

} // namespace EditorCreator

/// Any of the seven, whatever the level's colour count.
int randomColor();

/// Adds the picture of a cell, for display only, at that cell's place.
void addCellPicture(Sprite& parent, Cell cell, const CellContent& shown);

} // namespace pelmora
