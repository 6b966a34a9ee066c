/*
 * Gives board objects one way to reach their surroundings, whether a game runs or the level editor
 * has lent its stage. A running board takes precedence. The lent parts are held weakly, so they
 * read as null once the editor has let them go.
 */
#include "game/board/BoardContext.h"

#include "base/Numbers.h"
#include "framework/device/DeviceAdapt.h"
#include "game/board/GameLocation.h"

namespace pelmora {

namespace {

std::weak_ptr<Engine> lentEngine;
std::weak_ptr<LevelLayers> lentLayers;

} // namespace

GameLocation* loc() {
    return GameLocation::instance();
}

Engine* engine() {
    return loc() != nullptr ? loc()->engine.get() : lentEngine.lock().get();
}

LevelLayers* layers() {
    return loc() != nullptr ? loc()->layers.get() : lentLayers.lock().get();
}

void lendEditorStage(std::weak_ptr<Engine> editorEngine, std::weak_ptr<LevelLayers> editorLayers) {
    lentEngine = std::move(editorEngine);
    lentLayers = std::move(editorLayers);
}

AnimationClock& gameClock() {
    // Needs a running board; unlike the other getters it has no fallback.
    return *loc()->gameClock;
}

int blockSize() {
    return loc() != nullptr ? loc()->blockSize : toInt(adaptSize(ART_BLOCK_SIZE));
}

double blockScale() {
    return loc() != nullptr ? loc()->blockScale : 1;
}

Point cellCenter(Cell cell) {
    // Columns run along x: with blocks of 160, row 2 and column 3 give x 560 and y 400.
    return (vectorOf(cell) + Point{0.5, 0.5}) * blockSize();
}

} // namespace pelmora
