#pragma once

#include "base/Geometry.h"
#include "game/board/Cell.h"

#include <memory>

namespace pelmora {

class AnimationClock;
class Engine;
class GameLocation;
class LevelLayers;

/// The side of the cell that the pictures are drawn for, in design pixels.
constexpr double ART_BLOCK_SIZE = 160;

/// The running board, or null.
GameLocation* loc();

/// The running board's engine and layers, else the level editor's, else null.
Engine* engine();
LevelLayers* layers();

/// Lets board objects stand in the level editor while no board runs.
void lendEditorStage(std::weak_ptr<Engine> editorEngine, std::weak_ptr<LevelLayers> editorLayers);

/// The running board's own clock, which stands still while the board is paused.
AnimationClock& gameClock();

/// The side of a cell in stage units, and the scale at which the board's pictures fill it.
int blockSize();
double blockScale();

/// The centre of a cell on the `tile` and `effect` layers.
Point cellCenter(Cell cell);

/// A step between cells as a direction on the screen.
constexpr Point vectorOf(Cell step) {
    return {static_cast<double>(step.j), static_cast<double>(step.i)};
}

} // namespace pelmora
