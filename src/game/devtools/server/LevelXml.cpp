/*
 * Turns a level into one `level` element with a `row` element per board row. Both public writers
 * end in `elementOf`, which alone knows the attributes. A decoded level goes there directly with
 * its version, while a level under edit is first copied into a `LevelData`, its grid passing cell
 * by cell through `encodeCell`. That step is lossy, because a row holds a single number for each
 * cell.
 */
#include "game/devtools/server/LevelXml.h"

#include "base/Numbers.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/LevelData.h"
#include "game/devtools/EditingLevelData.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

// `versionAttribute` is pasted in before `num` and must bring its own trailing space.
std::string elementOf(const LevelData& level, std::string_view versionAttribute) {
    std::string text =
        fmt::format(R"(<level {}num="{}" colorCount="{}" )", versionAttribute, level.num, level.colorCount);
    if (level.colorItems) {
        text += fmt::format(R"(colorItems="{}" )", fmt::join(*level.colorItems, ","));
    }
    // The factor 1.0 makes the division a real one, so a fraction of a second survives.
    text += fmt::format("time=\"{}\" moves=\"{}\" score=\"{}\" colorTargets=\"{}\" dropDown=\"{}\">\n",
                        formatReal(1.0 * level.time / GamePlayConfig::TO_SEC), level.moves, level.score,
                        fmt::join(level.colorTargets, ","), level.dropDown);
    for (const std::vector<int>& row : level.tileMatrix) {
        text += fmt::format("\t<row>{}</row>\n", fmt::join(row, ","));
    }
    return text + "</level>";
}

} // namespace

// The order of the tests decides what is lost. A missing cell is a hole whatever else it holds,
// and a lock hides the chocolate under a colour. A colour with three locks becomes `LOCK_TWO`, and
// the rock `TILE_ROCK1 + 1` on chocolate becomes `CHOCO_ROCK1 + 1`.
int encodeCell(const CellContent& cell) {
    using namespace BackTilesInfo;
    using namespace TilesInfo;
    if (!cell.exists) {
        return HOLE_TILE;
    }
    if (cell.tileNum <= TILE_EMPTY) {
        return EMPTY_TILE + cell.chocolate;
    }
    if (isColor(cell.tileNum)) {
        if (cell.lockNum > 0) {
            return cell.lockNum == 1 ? LOCK_ONE : LOCK_TWO;
        }
        return TILE_RND_COLOR + cell.chocolate;
    }
    return isRock(cell.tileNum) && cell.chocolate > 0 ? CHOCO_ROCK1 + cell.tileNum - TILE_ROCK1 : cell.tileNum;
}

std::string levelXmlOf(const EditingLevelData& level) {
    LevelData data{.num = level.num,
                   .time = level.time,
                   .colorCount = level.colorCount,
                   .score = level.levelScore,
                   .moves = level.moves,
                   .colorTargets = level.colorTargets,
                   .dropDown = level.dropDown};
    // Missing goals are filled up with zeros and surplus ones are cut off.
    data.colorTargets.resize(GamePlayConfig::COLOR_COUNT);
    const Grid<CellContent>& cells = level.cells.value();
    data.tileMatrix.resize(cells.rowCount());
    for (const Cell cell : cells.cells()) {
        // Cells are appended, so the grid must yield those of a row from left to right.
        data.tileMatrix[cell.i].push_back(encodeCell(cells.at(cell)));
    }
    return elementOf(data, "");
}

std::string levelXmlOf(const LevelData& level) {
    return elementOf(level, fmt::format(R"(version="{}" )", level.version));
}

} // namespace pelmora
