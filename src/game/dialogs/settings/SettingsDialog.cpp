/*
 * Builds the settings panel and ties its controls to the app data, the child dialogs and the
 * social login. The switches, icon buttons and tick box are made once, while showWordedParts tears
 * down and remakes the title, labels, account element and clear button whenever the language
 * changes. It also labels the tick box, so createCheckBox has to run before it. Taps share
 * _isAllEnabled: openChild sets it again when the child dialog is removed, and the account button
 * does nothing while it is false.
 */
#include "game/dialogs/settings/SettingsDialog.h"

#include "game/app/sound/SoundsIndicators.h"
#include "game/cloud/FbManager.h"
#include "game/cloud/Locations.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/settings/CheckBox2.h"
#include "game/dialogs/settings/ClearProgressConfirmDialog.h"
#include "game/dialogs/settings/ContactSupportDialog.h"
#include "game/dialogs/settings/SaveProgressElement.h"
#include "game/ui/SocialLogin.h"
#include "game/ui/buttons/LanguageButton.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

namespace {

// Both pairs mirror about the middle of the 982 wide panel: 210 + 772 and 280 + 702 each give 982.
// A new panel width means new values here.
constexpr double LEFT_SWITCH = 210;
constexpr double RIGHT_SWITCH = 772;
constexpr double LEFT_COLUMN = 280;
constexpr double RIGHT_COLUMN = 702;
// Support and privacy stand a little high, so that the tick box keeps its distance from the clear button.
constexpr double COLUMN_LABELS = 930;
constexpr double COLUMN_BUTTONS = 1110;
constexpr double CHECK_BOX = 1262;
constexpr double CLEAR_BUTTON = 1464;

// False until the region has been checked, so the plain privacy policy is the fallback.
// createLabels picks its wording by the same test.
bool hasPrivacySettings() {
    return appData().PRIVACY_wasCheckedForGDPRRegion && appData().PRIVACY_isUserInsideGDPRRegion;
}

void onPrivacy() {
    playClick();
    if (hasPrivacySettings()) {
        OVMobileUtils::showPrivacySettings(weakly(&app(), &Application::afterPersonalAdsConsentShown));
    } else {
        OVMobileUtils::openPrivacyPolicy();
    }
}

} // namespace

template <class DialogType>
void SettingsDialog::openChild() {
    if (acceptTap()) {
        openDialog<DialogType>()->removeEvent.addListener(this, [this] { _isAllEnabled = true; });
    }
}

void SettingsDialog::build() {
    Dialog::build();
    createFramedPanel(982, 1594);
    createButtons();
    createCheckBox();
    showWordedParts();
    createCloseButton();
    appData().languageIsChangedEvent.addListener(this, &SettingsDialog::showWordedParts);
    adaptDialogSize(0, app().bottomAdHeight());
    tweenDialog();
}

void SettingsDialog::createButtons() {
    constexpr double HALF_BUTTON = 96;
    // The points are shifted left by 96 to centre the switches under their labels: 772 - 96 = 676
    // for sound, 210 - 96 = 114 for music.
    _switches =
        make<SoundsIndicators>(_panel, Point{RIGHT_SWITCH - HALF_BUTTON, 204}, Point{LEFT_SWITCH - HALF_BUTTON, 204});
    _switches->pulse();
    addPulsing(make<LanguageButton>(std::nullopt), {centerX(), 510});
    addPulsing(ButtonUtil::createButton("btn_violetBg", "icon_mail", {},
                                        {this, &SettingsDialog::openChild<ContactSupportDialog>}),
               {LEFT_COLUMN, COLUMN_BUTTONS});
    addPulsing(ButtonUtil::createButton("btn_violetBg", "icon_policy", {}, &onPrivacy), {RIGHT_COLUMN, COLUMN_BUTTONS});
}

void SettingsDialog::createCheckBox() {
    _checkBox = make<CheckBox2>();
    // The stored choice is set before the listener is attached, so filling the box cannot pass for
    // a decision by the player.
    _checkBox->setIsSelected(appData().isPlayerAllowingErrorDataCollecting);
    _checkBox->onValueChanged.addListener(this, &SettingsDialog::onPermissionChanged);
    _panel->addChild(_checkBox->content);
}

void SettingsDialog::showWordedParts() {
    // The old parts go first, or a language change would draw the new texts over them. On the
    // first call _account and _wordedParts are still null.
    destroyTitle();
    freeViewObject(_account);
    freeDisplayObjectContainer(_wordedParts);

    createTitle(getText(Language::TITLE_SETTINGS));
    _wordedParts = _panel->addChild(make<Sprite>());
    createLabels();

    _account = make<SaveProgressElement>();
    _account->connectCallback = weakly(this, &SettingsDialog::onFbConnectTouched);
    _account->createButtons();
    addAt(*_panel, _account->content, {centerX(), 542});

    const ButtonHandler onClear{this, &SettingsDialog::openChild<ClearProgressConfirmDialog>};
    addCentered(*_wordedParts, ButtonUtil::createRedButton(getText(Language::TXT_Clear), {}, onClear),
                {centerX(), CLEAR_BUTTON});
    _checkBox->showLabel(getText(Language::SETTINGS_LOG_ERRORS_TEXT), 660, {centerX(), CHECK_BOX});
}

void SettingsDialog::createLabels() {
    constexpr BlockStyle NARROW{.maxWidth = 300};
    constexpr BlockStyle WIDE{.rowSpacing = 4, .maxWidth = 390};
    addTextBelow(*_wordedParts, getText(Language::TXT_MUSIC) + ":", {LEFT_SWITCH, 132}, NARROW);
    addTextBelow(*_wordedParts, getText(Language::TXT_SOUND) + ":", {RIGHT_SWITCH, 132}, NARROW);
    addTextBelow(*_wordedParts, getText(Language::TXT_Language), {centerX(), 336}, {.maxWidth = 340});
    addTextBlock(*_wordedParts, getText(Language::TXT_CONTACT) + ":", {LEFT_COLUMN, COLUMN_LABELS}, WIDE);
    addTextBlock(*_wordedParts,
                 getText(hasPrivacySettings() ? Language::TXT_PrivacySettings : Language::TXT_Privacy) + ":",
                 {RIGHT_COLUMN, COLUMN_LABELS}, WIDE);
}

void SettingsDialog::onPermissionChanged() {
    // Set for a cleared box as well as a ticked one, which keeps a refusal apart from a question
    // not yet answered.
    appData().hasPlayerDecidedConcerningErrorDataCollecting = true;
    appData().isPlayerAllowingErrorDataCollecting = _checkBox->isSelected();
    appData().write();
}

void SettingsDialog::onFbConnectTouched() {
    if (!_isAllEnabled) {
        return;
    }
    playClick();
    // The dialog listens for the connection only if the login has really started.
    if (startSocialLogin(Locations::FBSettingsName)) {
        app().fbManager->facebookConnectedEvent.addListener(this, &SettingsDialog::onFbConnected);
    }
}

void SettingsDialog::onFbConnected() {
    // Reads the member at the time of the event, since a language change during the login replaces
    // the element.
    _account->refreshButtons();
}

void SettingsDialog::destroy() {
    // Comes first, so that no language change can redraw parts of a dialog that is being taken
    // down.
    appData().languageIsChangedEvent.removeListeners(this);
    _switches->destroy();
    _account->destroy();
    Dialog::destroy();
}

} // namespace pelmora
