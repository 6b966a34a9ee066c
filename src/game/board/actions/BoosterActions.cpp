/*
 * Sets off single boosters by clearing a block at once, sweeping lines along a row and a column,
 * or shooting rays at the tiles of one colour. Each `start` reads the booster from the action's
 * cell, and the cross and colour bombs then wait before they act. Lines are counted in
 * `_lineCount` and rays are held in `_rays`; the action ends when the last of them reports back,
 * while the plain bomb ends after a fixed time.
 */
#include "game/board/actions/BoosterActions.h"

#include "game/board/BoardArt.h"
#include "game/board/BoardContext.h"
#include "game/board/Engine.h"
#include "game/board/effects/BoardEffects.h"
#include "game/board/effects/MovingLine.h"
#include "game/board/effects/Ray.h"
#include "game/board/tiles/Tile.h"
#include "game/board/turn/TileManager.h"

namespace pelmora {

namespace {

/// The order in which a blast reaches the cells: the inner block, then the ring around it clockwise.
// clang-format off
constexpr std::array<Cell, 25> BLAST_ORDER{{
    {0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1},
    {-2, -2}, {-2, -1}, {-2, 0}, {-2, 1}, {-2, 2}, {-1, 2}, {0, 2}, {1, 2},
    {2, 2}, {2, 1}, {2, 0}, {2, -1}, {2, -2}, {1, -2}, {0, -2}, {-1, -2},
}};
// clang-format on

} // namespace

void BoosterAction::destroy() {
    // `_rays` is emptied before the loop, so a change to the list while a ray is being destroyed
    // can't disturb the walk.
    for (const auto& ray : std::exchange(_rays, {})) {
        ray->destroy();
    }
    BaseAction::destroy();
}

void BoosterAction::blast(int reach) const {
    const int side = 2 * reach + 1;
    // The inner block comes first in the table, so a prefix is a whole square: reach 1 gives side
    // 3 and the first 9 offsets, reach 2 gives side 5 and all 25. A larger reach would run past
    // the table.
    for (const Cell offset : std::span(BLAST_ORDER).first(side * side)) {
        tileManager().removeTile(tileMatrix().getValue(cell() + offset));
    }
}

void BoosterAction::addLine(const std::shared_ptr<MovingLine>& line) {
    ++_lineCount;
    line->EventComplete.addListener(this, &BoosterAction::onLineEnded);
    engine()->addElement(line);
}

void BoosterAction::sendFourLines() {
    using namespace DirectionNames;
    for (const Cell direction : {UP, DOWN, LEFT, RIGHT}) {
        addLine(make<MovingLine>(direction, cellCenter(cell()), cell()));
    }
}

void BoosterAction::onLineEnded() {
    --tileManager().leftMovingLines;
    // Four lines take the count from 4 to 0, and only the last one ends the action.
    if (--_lineCount == 0) {
        onFinishDelay();
    }
}

void BoosterAction::launchRay(std::shared_ptr<Ray> ray) {
    ray->removeEvent.addListener(this, &BoosterAction::onRayEnded);
    ray->init();
    _rays.push_back(std::move(ray));
}

std::vector<Cell> BoosterAction::cellsOfColor(int color) {
    std::vector<Cell> cells;
    for (const Cell candidate : tileMatrix().cells()) {
        if (const Tile* tile = tileMatrix().getValue(candidate); tile != nullptr && tile->tileNum == color) {
            cells.push_back(candidate);
        }
    }
    return cells;
}

void BoosterAction::onRayEnded(Ray* ray) {
    ray->destroy();
    std::erase_if(_rays, [=](const auto& entry) { return entry.get() == ray; });
    checkRays();
}

void BoosterAction::checkRays() {
    if (_rays.empty()) {
        onRaysEnded();
    }
}

void SimpleBombAction::start() {
    takeBooster()->detonate();
    blast(1);
    finishAfter(BLAST_TIME);
}

void CrossBombAction::start() {
    const auto booster = takeBooster();
    engine()->add<Explosion>(Blast::Explosion2, booster->pos());
    // The callback holds its own reference to the booster, which keeps the tile alive through the
    // delay even if the board lets go of it.
    after(CROSS_DELAY, [this, booster] {
        booster->detonate();
        playSound(Sound::ArrowS);
        sendFourLines();
    });
}

void ColorBombAction::start() {
    const auto booster = takeBooster();
    engine()->add<Explosion>(Blast::Explosion3, booster->pos());
    after(COLOR_DELAY, [this, booster] {
        booster->detonate();
        sendRays();
    });
}

void ColorBombAction::sendRays() {
    const int color = TilesInfo::isColor(_toChangeType) ? _toChangeType : tileManager().getRandomColorByTilesOnLevel();
    if (color != TileManager::NO_COLOR) {
        playSound(Sound::ColorBombS);
        for (const Cell target : cellsOfColor(color)) {
            launchRay(make<Ray>(target, cellCenter(cell()), START_DELAY));
        }
        tileManager().removeTile(tileMatrix().getValue(cell()));
    }
    // Without a colour no ray was launched, so this check finds the list empty and ends the action
    // instead of leaving it waiting.
    checkRays();
}

} // namespace pelmora
