/*
 * Runs the life of a screen and of the dialogs on it. `add` creates the content in the screen
 * layer and reports the screen ready. `addDialog` records a dialog and places it in one of two
 * layers, and its `removeEvent` later leads to `onRemoveDialog`, which destroys it. `destroy` acts
 * once and also copes with a screen that was never added.
 */
#include "game/screens/Screen.h"

#include "display/Image.h"
#include "game/app/AppData.h"
#include "game/app/AppLayers.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/devtools/PersonDialog.h"
#include "game/devtools/list/SavedLevelDialog.h"
#include "game/ui/Dialog.h"

namespace pelmora {

void Screen::add() {
    _isScreenReady = false;
    appData().savedLevelEvent.addListener(this, &Screen::onSavedLevel);
    // The dialog can open before `createContent`, since dialogs hang in layers of their own and
    // not in `content`.
    if (appData().personId.empty() && (name == ScreenNames::LEVEL_EDITOR || name == ScreenNames::LEVELS_LIST)) {
        openDialog<PersonDialog>();
    }
    createContent(appLayers().screen);
    screenReady();
}

void Screen::createBackGround() {
    const auto back = content->addChild(make<Image>(app().bgTexture));
    back->setWidth(Main::stageWidth);
    back->setHeight(Main::stageHeight);
}

void Screen::screenReady(bool byDef) {
    if (byDef) {
        // Listeners run before the flag is set, so `isScreenReady` still returns false inside
        // them.
        onScreenReadyEvent.dispatch();
        _isScreenReady = true;
    }
}

void Screen::onSavedLevel(AppData* /*data*/, const std::string& answer) {
    openDialog<SavedLevelDialog>(answer);
}

void Screen::step() {
    // A step may open or close dialogs.
    for (const auto& dialog : std::vector(_dialogs)) {
        // The copied list can still hold a dialog that an earlier dialog's step has destroyed.
        if (!dialog->isDisposed()) {
            dialog->step();
        }
    }
}

void Screen::addDialog(const std::shared_ptr<Dialog>& dialog) {
    // A destroyed screen would not clean up after a late dialog, so the dialog is destroyed here;
    // `openDialog` still returns it.
    if (isDisposed()) {
        dialog->destroy();
        return;
    }
    _dialogs.push_back(dialog);
    (dialog->isSuperDialog() ? appLayers().superDialog : appLayers().dialog)->addChild(dialog->content);
    dialog->removeEvent.addListener(this, &Screen::onRemoveDialog);
}

void Screen::onRemoveDialog(Dialog* dialog) {
    // Keeps the dialog alive to the end of the method, even if the list held the last other
    // reference.
    const auto closed = shared(dialog);
    closed->removeEvent.removeListener(this, &Screen::onRemoveDialog);
    closed->content->removeFromParent();
    closed->destroy();
    std::erase(_dialogs, closed);
}

void Screen::destroy() {
    if (isDisposed()) {
        return;
    }
    // Set before the dialogs go, so that `addDialog` refuses one that is opened during the
    // teardown.
    setIsDisposed(true);
    _isScreenReady = false;
    // The layer belongs to another screen when this one was never shown.
    if (content) {
        appLayers().screen->removeChildren();
    }
    for (const auto& dialog : std::exchange(_dialogs, {})) {
        dialog->removeEvent.removeListener(this, &Screen::onRemoveDialog);
        dialog->destroy();
    }
    appData().savedLevelEvent.removeListener(this, &Screen::onSavedLevel);
    View::destroy();
}

} // namespace pelmora
