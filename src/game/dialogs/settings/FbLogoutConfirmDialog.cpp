/*
 * Asks a yes or no question and hands the answer to one of two callbacks. "Yes" passes the log-out
 * callback to `answer`, and "No" goes through `onClose`, which is overridden to pass the other.
 */
#include "game/dialogs/settings/FbLogoutConfirmDialog.h"

#include "game/dialogs/DialogTools.h"

namespace pelmora {

void FbLogoutConfirmDialog::build() {
    constexpr double BUTTON_DISTANCE = 482;
    constexpr double BUTTON_TOP = 412;
    Dialog::build();
    createFramedPanel(1076, 664, getText(Language::TITLE_Warning));
    addTextBelow(*_panel, getText(Language::fb_log_confirm), {centerX(), 152}, {.rowSpacing = 10, .maxWidth = 920});
    addAnchored(*_panel,
                ButtonUtil::createGreenButton(getText(Language::BTN_No), {}, {this, &FbLogoutConfirmDialog::onClose}),
                {centerX() - BUTTON_DISTANCE / 2, BUTTON_TOP});
    addAnchored(*_panel,
                ButtonUtil::createRedButton(getText(Language::BTN_Yes), {}, {this, [this] { answer(_onLogout); }}),
                {centerX() + BUTTON_DISTANCE / 2, BUTTON_TOP});
    createCloseButton();
    adaptDialogSize();
    tweenDialog();
}

void FbLogoutConfirmDialog::answer(const Callback& action) {
    // Just an accepted tap counts, which keeps a second answer out. An empty callback merely
    // closes the dialog.
    if (acceptTap()) {
        close();
        if (action) {
            action();
        }
    }
}

} // namespace pelmora
