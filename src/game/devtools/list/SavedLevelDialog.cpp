/*
 * Shows how a save ended and closes itself after a second.
 */
#include "game/devtools/list/SavedLevelDialog.h"

#include "display/Display.h"
#include "game/app/AppData.h"
#include "game/devtools/DevWidgets.h"
#include "game/devtools/server/DataBaseManager.h"

namespace pelmora {

void SavedLevelDialog::build() {
    constexpr Rect BAR{0, 0, 480, 112};
    constexpr TextStyle STYLE{.size = 48, .color = PALE_YELLOW, .maxWidth = 450};

    Dialog::build();
    setFrameSize(BAR.width, BAR.height);
    createPanel();
    centerPanel();
    // Twice, or the sweets would show through the words.
    addShade(*_panel, BAR);
    addShade(*_panel, BAR);
    // The prefix put there by onSaveAnswer decides: a success gets a fixed sentence, and anything
    // else is shown whole, with its reason.
    const bool isSaved = _outcome.starts_with(DataBaseManager::SUCCESS);
    addCentered(*_panel, makeText(isSaved ? "The level was saved" : _outcome, STYLE), BAR.center());
    addDelayedCall(globalClock(), 1, [this] { onRemove(); });
}

void SavedLevelDialog::destroy() {
    // Cleared here and not in the timer, so saving is released however the dialog ends.
    appData().savingProcess = false;
    Dialog::destroy();
}

} // namespace pelmora
