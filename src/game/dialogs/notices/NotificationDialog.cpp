/*
 * Decides whether to ask for notification permission, and asks. Showing the dialog is what moves
 * the next date, so isDue turns false for a while whichever way the player answers.
 */
#include "game/dialogs/notices/NotificationDialog.h"

#include "framework/util/TimeUtils.h"
#include "game/app/GamePlayConfig.h"
#include "game/dialogs/DialogTools.h"
#include "platform/Platform.h"
#include "platform/Time.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

bool NotificationDialog::isDue() {
    // The level limit is inclusive, while the stored time must lie strictly in the past.
    return appData().maxDoneLevel >= GamePlayConfig::PUSH_NOTIF_FROM_LEVEL &&
           !OVMobileUtils::isRegisteredForNotifications() && appData().nextPushNotShown() < platform().time->now();
}

void NotificationDialog::build() {
    Dialog::build();
    // Saved on opening rather than on an answer, so closing the dialog or quitting the game also
    // counts as having been asked. A frequency of 3 would put the next question three days from
    // now.
    appData().setNextPushNotShown(platform().time->now() + GamePlayConfig::PUSH_NOTIF_FREQUENCY * TimeUtils::DAY);

    createFramedPanel(918, 1098, getText(Language::TITLE_NOTIFICATIONS));
    addAnchored(*_panel, makeStaticMovie("notification_iconStat"), {centerX(), 160})->setScale(1.45);
    addTextBelow(*_panel,
                 getText(Language::NOTIFICATIONS_TITLE_DESC_01) + "\n" + getText(Language::NOTIFICATIONS_DESC_01),
                 {centerX(), 574}, {.size = 64, .rowSpacing = 10, .maxWidth = 800});
    const ButtonHandler onAllow{this, &NotificationDialog::onAllow};
    addAnchored(*_panel, ButtonUtil::createGreenButton(getText(Language::RECEIVE_NOTIFICATIONS), {}, onAllow, 600),
                {centerX(), 862});
    createCloseButton();
    adaptDialogSize();
}

void NotificationDialog::onAllow() {
    // Guards against a second tap registering again while the dialog closes.
    if (acceptTap()) {
        OVMobileUtils::registerForNotifications();
        close();
    }
}

} // namespace pelmora
