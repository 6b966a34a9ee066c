/*
 * Shows the gift for connecting, a button that starts the login, and a check box that decides
 * whether the invitation may come again. The box is read only when the dialog closes, so `build`
 * must have run before `onClose`.
 */
#include "game/dialogs/friends/FacebookDialog.h"

#include "game/app/GamePlayConfig.h"
#include "game/cloud/Locations.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/gifts/RewardPicture.h"
#include "game/dialogs/settings/CheckBox2.h"
#include "game/ui/SocialLogin.h"

namespace pelmora {

namespace {

void connect() {
    playClick();
    startSocialLogin(Locations::FBFacebookName);
}

} // namespace

void FacebookDialog::build() {
    Dialog::build();
    createFramedPanel(918, 1390, getText(Language::TITLE_Facebook));
    addTextBelow(*_panel, getText(Language::Facebook_DECR_1), {centerX(), 146});
    addRewardPicture(*_panel, 346, GamePlayConfig::DIAMONDS, "+" + std::to_string(GamePlayConfig::FB_BONUS_COUNT));
    addTextBelow(*_panel, getText(Language::txt_fb_desc_2), {centerX(), 762});

    _checkBox = make<CheckBox2>();
    _checkBox->showLabel(getText(Language::Facebook_DECR_3), 640, {centerX(), 1024});
    _panel->addChild(_checkBox->content);

    addPulsing(ButtonUtil::createFacebookButton(getText(Language::BTN_Connect), {}, &connect), {centerX(), 1132},
               VAlign::Top);
    createCloseButton();
    adaptDialogSize();
}

void FacebookDialog::onClose() {
    // The choice is stored at every close through here, ticked or not, and an empty box sets the
    // flag to true. It is written to the save before the base class begins to close the dialog.
    appData().canShowFbDialog = !_checkBox->isSelected();
    appData().write();
    Dialog::onClose();
}

} // namespace pelmora
