/*
 * Turns touches on the editor's tile layer into cells and dispatches the cell found, to which the
 * editor answers by applying the active tool. It listens from build until destroy, so the layer
 * must exist throughout.
 */
#include "game/devtools/editor/EditorTouchManager.h"

#include "display/Sprite.h"
#include "game/board/LevelLayers.h"
#include "game/devtools/editor/EditorLocation.h"

#include <cmath>

namespace pelmora {

void EditorTouchManager::build() {
    Controller::build();
    editor()->layers->tile->touchEvent.addListener(this, &EditorTouchManager::onTouch);
}

void EditorTouchManager::onTouch(DisplayObject* layer, const Touch& touch) {
    if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved) {
        return;
    }
    // Taken in the layer's own coordinates, so the offset that centres the grid needs no
    // correction here.
    const Point point = touch.locationIn(*layer);
    // Circles, so that a slanting stroke does not catch the corners of the cells beside it.
    for (const Cell cell : editor()->tileMatrix.cells()) {
        const Point offset = point - cellCenter(cell);
        // The corner where four cells meet is about 0.71 of a block from each centre, so a touch
        // there selects nothing.
        if (std::hypot(offset.x, offset.y) < blockSize() / 2.0) {
            newSelectedTileEvent.dispatch(cell);
            return;
        }
    }
}

void EditorTouchManager::destroy() {
    if (editor() != nullptr) {
        editor()->layers->tile->touchEvent.removeListeners(this);
    }
    newSelectedTileEvent.destroy();
    Controller::destroy();
}

} // namespace pelmora
