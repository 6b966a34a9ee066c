/*
 * Ties the level editor's life to a screen: adding the screen creates the editor and fills its
 * grid, stepping it drives the editor's engine, and destroying it closes the editor.
 */
#include "game/devtools/editor/EditorScreen.h"

#include "game/app/Application.h"
#include "game/board/Engine.h"
#include "game/devtools/cheats/Cheats.h"
#include "game/devtools/editor/EditorLocation.h"

namespace pelmora {

namespace {

/// The overlay's corner button would lie over the first tool.
void setCornerButtonEnabled(bool isEnabled) {
    if (app().cheats) {
        app().cheats->setEnabled(isEnabled);
    }
}

} // namespace

void EditorScreen::add() {
    Screen::add();
    setCornerButtonEnabled(false);
    createBackGround();
    EditorLocation::createInstance();
    _hasEditor = true;
    editor()->create(_isExistEditLevel);
}

void EditorScreen::step() {
    if (_hasEditor) {
        editor()->engine->step();
    }
    Screen::step();
}

void EditorScreen::destroy() {
    // The flag is cleared in the same step as it is read, so a second call, or one on a screen
    // that was never added, leaves the editor and the corner button alone.
    if (std::exchange(_hasEditor, false)) {
        setCornerButtonEnabled(true);
        EditorLocation::destroyInstance();
    }
    Screen::destroy();
}

} // namespace pelmora
