/*
 * Offers a newer version and remembers the one the player declined. The close button records the
 * skip, while the update button opens the store and records nothing, so the same version can be
 * announced again if it was not installed.
 */
#include "game/dialogs/notices/UpdateDialog.h"

#include "game/dialogs/DialogTools.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

bool UpdateDialog::isDue() {
    // Zero means that no newer version is known, even for a forced update. If 12 was skipped, 12
    // stays quiet unless forced, and 13 is announced.
    return Main::newVersionNum > 0 &&
           (Main::isUpdateForced || Main::newVersionNum > appData().lastUpdateVersionSkipped());
}

void UpdateDialog::build() {
    Dialog::build();
    createFramedPanel(918, 1198, getText(Language::TITLE_UPDATES));
    addTextBelow(*_panel, getText(Language::UPDATES_DESCRIPTION_TITLE), {centerX(), 170},
                 {.size = 64, .maxWidth = 780});
    addAnchored(*_panel, makeStaticMovie("notification_iconStat"), {centerX(), 270})->setScale(1.5);
    addTextBelow(*_panel, getText(Language::UPDATES_DESCRIPTION), {centerX(), 670}, {.size = 64, .maxWidth = 760});
    addAnchored(*_panel,
                ButtonUtil::createGreenButton(getText(Language::UPDATE_BTN), {}, {this, &UpdateDialog::onUpdate}, 522),
                {centerX(), 962});
    if (!_isForce) {
        createCloseButton();
    }
    adaptDialogSize();
}

void UpdateDialog::onUpdate() {
    if (acceptTap()) {
        OVMobileUtils::openStoreForUpdate();
        close();
    }
}

void UpdateDialog::onClose() {
    // Stores the version this dialog was opened with, which is what isDue compares against.
    appData().setLastUpdateVersionSkipped(_updateVersion);
    Dialog::onClose();
}

} // namespace pelmora
