/*
 * Fills a two-column cheat page that opens dialogs directly or calls the app's own handlers for
 * purchase, social login and mail results. Most entries are closing buttons, which act and then
 * dismiss the page. The plain ones leave it open, except that the two board cheats close it
 * themselves once they find a level they can act on. Those two reach the running level through
 * loc() and do nothing when it is null.
 */
#include "game/devtools/cheats/CheatOtherDialogs.h"

#include "game/app/AppData.h"
#include "game/app/FriendData.h"
#include "game/app/GamePlayConfig.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"
#include "game/devtools/cheats/OpenDialog.h"
#include "game/dialogs/friends/FacebookDialog.h"
#include "game/dialogs/friends/InviteRewardDialog.h"
#include "game/dialogs/gifts/BatchDialog.h"
#include "game/dialogs/gifts/OneDayView.h"
#include "game/dialogs/gifts/SmartDailyBonusConfig.h"
#include "game/dialogs/gifts/SmartDailyBonusDialog.h"
#include "game/dialogs/level/AllLevelsDoneDialog.h"
#include "game/dialogs/level/ShufflingDialog.h"
#include "game/dialogs/notices/ExitGameConfirmDialog.h"
#include "game/dialogs/notices/NoInternetDialog.h"
#include "game/dialogs/settings/ContactSupportDialog.h"
#include "game/dialogs/settings/FbLogoutConfirmDialog.h"
#include "game/dialogs/settings/SettingsDialog.h"
#include "game/dialogs/shop/NoAdsDialog.h"

namespace pelmora {

namespace {

void openNextDailyBonus() {
    // A reference, so the step to the next day changes the app data itself.
    int& day = appData().smartDailyBonusIndex;
    // Moves one day on and starts again at 1 from the last day or from a value outside the range:
    // 0 gives 1, 1 gives 2, and DAYS gives 1.
    day = day > 0 && day < SmartDailyBonusConfig::DAYS ? day + 1 : 1;
    // The day is credited before the dialog opens, and with the index already moved on.
    OneDayView::creditSilently(day);
    openOnScreen<SmartDailyBonusDialog>();
}

void openInviteReward() {
    // Two made-up friends stand in for real invitations, so the dialog has a list to show.
    openOnScreen<InviteRewardDialog>(std::vector<FriendData>{{.id = "100000000001112", .playerId = "01112"},
                                                             {.id = "100000000001113", .playerId = "01113"}});
}

} // namespace

void CheatOtherDialogs::createTitleAndButtons() {
    // The grid is set up here, so the columns can only be filled afterwards.
    CheatsDialog::createTitleAndButtons();
    createGameColumn();
    addNewColumn();
    createAccountColumn();
}

void CheatOtherDialogs::createGameColumn() {
    createClosingButton("AllDone", &openOnScreen<AllLevelsDoneDialog>);
    createClosingButton("ExitGame", &openOnScreen<ExitGameConfirmDialog>);
    createClosingButton("Daily bonus", &openNextDailyBonus);
    // The handlers of both purchase results get an empty argument, as no real purchase lies behind
    // them.
    createClosingButton("Purchase canceled", [] { app().itemPurchaseCancelled({}); });
    createClosingButton("Purchase failed", [] { app().itemPurchaseFailed({}); });
    createClosingButton("Contact support", &openOnScreen<ContactSupportDialog>);
    createClosingButton("NoAds", &openOnScreen<NoAdsDialog>);
    createClosingButton("NoIntern", &openOnScreen<NoInternetDialog>);
    // A plain button, because whether the page closes depends on the state of the level.
    createNewButton("Off time", [this] { onOffTime(); });
    createNewButton("FreBonus", [] { openOnScreen<BatchDialog>("CROSS_BOMBS", 25); });
    createNewButton("Settings", &openOnScreen<SettingsDialog>);
    addSeparator();
    createNewButton("Shuffle", [this] { onShuffle(); });
}

void CheatOtherDialogs::createAccountColumn() {
    // Both callbacks are empty, so the dialog opens with no action supplied from here.
    createClosingButton("FB confirn logout", [] { openOnScreen<FbLogoutConfirmDialog>(Callback(), Callback()); });
    createClosingButton("IviteRew", &openInviteReward);
    createClosingButton("FB first con", &openOnScreen<FacebookDialog>);
    createClosingButton("FB logOut", [] { app().onShowSuccessLogOutDialog(); });
    createNewButton("FB login", [] { app().onFBConSuccess(); });
    createClosingButton("FB ERR", [] { app().onFBConnectFailed(); });
    // Uses the configured type and count of the bonus, unlike the fixed sample behind "FreBonus".
    createClosingButton(
        "FB Rew", [] { openOnScreen<BatchDialog>(GamePlayConfig::FB_BONUS_TYPE, GamePlayConfig::FB_BONUS_COUNT); });
    addSeparator();
    createClosingButton("onMailFailed", [] { app().onMailFailed(); });
    createClosingButton("onMailCancel", [] { app().onContactCancel(); });
    createClosingButton("onMailSucc", [] { app().onMailSendSucc(); });
    createClosingButton("onMailNoHave", [] { app().onNoHaveMail(); });
}

// A completed level is left alone and the page stays open. On an unfinished level played by moves
// the clock step is skipped, but the page still closes.
void CheatOtherDialogs::onOffTime() {
    if (loc() != nullptr && !loc()->isCompleted) {
        if (loc()->isLevelForTime) {
            loc()->levelProgress->setLowTime();
        }
        onClose();
    }
}

void CheatOtherDialogs::onShuffle() {
    if (loc() != nullptr) {
        // The level remembers its shuffling dialog, so one that is already there is kept and no
        // second is added. The page closes in both cases.
        if (!loc()->shufflingDialog) {
            loc()->shufflingDialog = engine()->add<ShufflingDialog>();
        }
        onClose();
    }
}

} // namespace pelmora
