#pragma once

#include "game/board/LevelLayers.h"
#include "game/devtools/editor/EditorLocation.h"
#include "support/PlayTest.h"

namespace pelmora {

/// A game with the developer overlay, started by a developer who has said who they are.
class DevToolsTest : public PlayTest {
protected:
    void SetUp() override {
        gameOptions.hasDeveloperOverlay = true;
        boot();
        play("settle; set personId \"Alder\"");
    }

    /// Taps a button of the overlay's menu that leaves it open, and closes the menu.
    void cheat(const std::string& label) { play("key ctrl; tap " + label + "; key ctrl; settle"); }

    void tapTimes(const std::string& label, int count) {
        for (int tap = 0; tap < count; ++tap) {
            play("tap " + label);
        }
    }

    static Point placeOf(Cell cell) { return editor()->layers->tile->localToGlobal(cellCenter(cell)); }
    void touch(Cell cell) { host().tap(placeOf(cell)); }

    /// Saves, and waits until the toast has gone.
    void save() { play("tap Save; wait 1.5"); }
};

} // namespace pelmora
