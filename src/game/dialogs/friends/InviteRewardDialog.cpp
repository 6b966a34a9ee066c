/*
 * Thanks the player for invited friends who have joined. `build` only schedules `createReward`,
 * which later draws the panel, fills a scrolling line of friend cells and finally reports to the
 * cloud. If the dialog starts to be destroyed within the delay, the call is dropped, and neither
 * the panel nor the report happens.
 */
#include "game/dialogs/friends/InviteRewardDialog.h"

#include "display/controls/ScrollContainer.h"
#include "game/app/GamePlayConfig.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbHelper.h"
#include "game/cloud/FbProfilePicture.h"
#include "game/cloud/Parse.h"
#include "game/cloud/ParseDB.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/gifts/RewardPicture.h"

namespace pelmora {

namespace {

void inviteMore() {
    playClick();
    // Without a helper for the network the button only clicks.
    if (app().fbHelper) {
        app().fbHelper->inviteFacebookFriends("inviteRewardPopup");
    }
}

} // namespace

void InviteRewardDialog::build() {
    Dialog::build();
    addDelayedCall(globalClock(), TIME, &InviteRewardDialog::createReward);
}

void InviteRewardDialog::createReward() {
    createFramedPanel(918, 1390, getText(Language::TITLE_REWARD));
    addTextBelow(*_panel, getText(Language::TXT_REWARDTEXT) + "\n" + getText(Language::txt_batch_rew),
                 {centerX(), 146});
    // This amount is for display alone, `FB_BONUS_COUNT` for each joined friend. Nothing is added
    // to the stocks here.
    const auto diamonds = GamePlayConfig::FB_BONUS_COUNT * _joined.size();
    addRewardPicture(*_panel, 420, GamePlayConfig::DIAMONDS, "+" + std::to_string(diamonds));
    addTextBelow(*_panel, getText(Language::TXT_DIAMONDS), {centerX(), 800});
    createFriendCells();
    addPulsing(ButtonUtil::createFacebookButton(getText(Language::Invite_more), {}, &inviteMore, false, 500),
               {centerX(), 894}, VAlign::Top);
    createCloseButton();
    adaptDialogSize();
    tellCloud();
}

void InviteRewardDialog::createFriendCells() {
    constexpr double CELL_STEP = 220;
    // The container has to exist before it is moved. Positions in this method are converted with
    // `adaptSize` by hand.
    createScrollingContentForOlderDialogs();
    _scrollContainer->setY(adaptSize(1074));
    double left = 74;
    double right = 0;
    int number = 0;
    for (const FriendData& joined : _joined) {
        // Only the id is taken from the joined record. Name and picture come from the cloud
        // manager, and an unknown friend gets dots and no bitmap.
        const FriendData* known = cloudManager().getFriendDataById(joined.id);
        const auto cell = FbProfilePicture::createVerticalFbUserCell(
            adaptSize({left, 0}), ++number, known ? known->name : "...", known ? known->bitmap : nullptr, false);
        // Cells start at 74, 294, 514 and so on, while `right` follows the edge of the latest one.
        right = _scrollContainer->content().addChild(cell)->bounds().right();
        left += CELL_STEP;
    }
    // An invisible block past the last cell leaves a margin of 20 at the end of the scrolling.
    // Without friends `right` stays 0.
    addInvisibleBlock(right + adaptSize(20), 0);
}

void InviteRewardDialog::tellCloud() const {
    std::vector<std::string> playerIds;
    playerIds.reserve(_joined.size());
    for (const FriendData& joined : _joined) {
        playerIds.push_back(joined.playerId);
    }
    CloudManager::markInvitedPlayers(playerIds);
    ParseDB::instance().updatePlayer({{"invitesAccepted", Parse::increment(1)}});
}

void InviteRewardDialog::startDestroy() {
    // A call still pending would build the panel on a dialog that is already going away.
    removeAllDelayedCalls();
    Dialog::startDestroy();
}

} // namespace pelmora
