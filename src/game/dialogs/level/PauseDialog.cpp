/*
 * Lets the player change sound and hint settings during a level, contact support, resume, leave or
 * start again. Settings take effect at different times: a new hint time is stored on each tap, but
 * the board and the listeners hear of it only in `onRemove`. A retry likewise just sets a flag and
 * closes, and `onRemove` opens the pre-level dialog. During a chest event there is no retry
 * button, and the menu button asks for confirmation first.
 */
#include "game/dialogs/level/PauseDialog.h"

#include "game/app/CrossPromoIcon.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/sound/SoundsIndicators.h"
#include "game/board/GameLocation.h"
#include "game/board/GameModes.h"
#include "game/chest/level/ExitDialogs.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/level/PreLevelDialog.h"
#include "game/dialogs/settings/ContactSupportDialog.h"
#include "game/screens/map/LevelPack.h"

#include <algorithm>

namespace pelmora {

namespace {

constexpr double WIDTH = 918;
constexpr double HEIGHT = 970;
constexpr double LEFT_COLUMN = 252;
constexpr double RIGHT_COLUMN = 666;
constexpr double LOWER_SETTINGS_ROW = 676;
constexpr double BUTTON_ROW = 928;
constexpr int HINTS_OFF = -1;

int hintTimeAfter(int hintTime) {
    const auto& times = GamePlayConfig::HINT_TIMES;
    const auto found = std::ranges::find(times, hintTime);
    // A stored time that is not in the list counts as the first entry, so the next tap gives the
    // second. The modulo leads from the last entry back to the first.
    const std::size_t index = found == times.end() ? 0 : found - times.begin();
    return times[(index + 1) % times.size()];
}

} // namespace

void PauseDialog::build() {
    Dialog::build();
    createFramedPanel(WIDTH, HEIGHT, getText(Language::title_paused));
    createSettings();

    // Without the retry button, the other two move to the column centres, 252 and 666, instead of
    // 190 and 695.
    const bool canRetry = !GameModes::isChestEvent();
    createButton("btn_redBg", "menuSign", {canRetry ? 190 : LEFT_COLUMN, BUTTON_ROW}, &PauseDialog::onMenu);
    if (canRetry) {
        createButton("btn_redBg", "restartSign", {425, BUTTON_ROW}, &PauseDialog::onRetry);
    }
    createButton("Btn_green", "PlayIcon", {canRetry ? 695 : RIGHT_COLUMN, BUTTON_ROW}, &PauseDialog::close);
    createCloseButton();
    adaptDialogSize(adaptSize(200), app().bottomAdHeight());

    // The object is kept even when it is not inited, because `destroy` calls it either way. Its
    // button is added only when there is something to show.
    _crossPromo = make<CrossPromoIcon>(content);
    if (_crossPromo->isInited()) {
        _crossPromo->setPositions();
        addLiveContent(_crossPromo->promoButton);
    }
}

void PauseDialog::createSettings() {
    constexpr BlockStyle style{.size = 56, .rowSpacing = 0, .maxWidth = 360};
    addTextBlock(*_panel, getText(Language::TXT_MUSIC) + ":", {LEFT_COLUMN, 160}, style);
    addTextBlock(*_panel, getText(Language::TXT_SOUND) + ":", {RIGHT_COLUMN, 160}, style);
    addTextBlock(*_panel, getText(Language::TXT_HINTS) + ":", {LEFT_COLUMN, 538}, style);
    addTextBlock(*_panel, getText(Language::TXT_CONTACT) + ":", {RIGHT_COLUMN, 508}, style);

    _switches = make<SoundsIndicators>(_panel, Point{570, 204}, Point{156, 204});
    _switches->pulse();

    _hintButton = makePictureButton("Btn_price_shop", {this, &PauseDialog::onHintTime});
    addPulsing(_hintButton, {LEFT_COLUMN, LOWER_SETTINGS_ROW});
    showHintTime();
    createButton("btn_violetBg", "icon_mail", {RIGHT_COLUMN, LOWER_SETTINGS_ROW}, &PauseDialog::onSupport);
}

void PauseDialog::createButton(const char* back, const char* icon, Point centre, void (PauseDialog::*action)()) {
    // The action runs only if `acceptTap` agrees. Actions that leave this dialog open must set
    // `_isAllEnabled` again, as `onSupport` and `onMenu` do.
    const auto button = ButtonUtil::createButton(back, icon, {}, weakly(this, [this, action] {
                                                     if (acceptTap()) {
                                                         (this->*action)();
                                                     }
                                                 }));
    addPulsing(button, centre);
}

void PauseDialog::showHintTime() {
    const int seconds = appData().hintTime;
    const std::string text =
        seconds == HINTS_OFF ? getText(Language::OFF) : std::to_string(seconds) + " " + getText(Language::TXT_SECOND);
    // The text is rebuilt for each new value, so the old one goes first. On the first call
    // `_hintText` is still null.
    freeImageObject(_hintText);
    _hintText = addTextBlock(*_hintButton, text, {150, 73}, {.color = WHITE, .maxWidth = 220});
}

void PauseDialog::onHintTime() {
    // This button does not go through `createButton`, so it checks the flag itself. It leaves the
    // flag set, which lets the player step through the times with repeated taps.
    if (!_isAllEnabled) {
        return;
    }
    playClick();
    appData().hintTime = hintTimeAfter(appData().hintTime);
    appData().write();
    showHintTime();
    _isHintSettingsChanged = true;
}

void PauseDialog::onSupport() {
    // The buttons come back to life only when the support dialog has been removed.
    openDialog<ContactSupportDialog>()->removeEvent.addListener(this, [this] { _isAllEnabled = true; });
}

void PauseDialog::onMenu() {
    if (GameModes::isChestEvent()) {
        openDialog<ChestEventPauseExitDialog>();
        // The pause stays open beneath the question, so its buttons must work again if the player
        // decides to stay.
        _isAllEnabled = true;
    } else {
        app().changeScreen<LevelPack>(false, false, appData().levelNum);
    }
}

void PauseDialog::onRetry() {
    _shouldGameRestart = true;
    close();
}

void PauseDialog::onRemove() {
    if (_isHintSettingsChanged) {
        if (loc()) {
            // A hint on display still follows the old setting, so it is taken away before the
            // listeners are told.
            loc()->removeHint();
        }
        appData().hintsAreChanged.dispatch();
    }
    Dialog::onRemove();
    // Opened only after the base class has finished removing this dialog.
    if (_shouldGameRestart) {
        PreLevelDialog::openInLevel(appData().levelNum, [] { app().changeScreen<LevelPack>(); });
    }
}

void PauseDialog::destroy() {
    // Both objects are made in `build`, which must have run before this.
    _switches->destroy();
    _crossPromo->destroy();
    Dialog::destroy();
}

} // namespace pelmora
