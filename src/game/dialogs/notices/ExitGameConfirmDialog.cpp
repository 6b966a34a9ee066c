/*
 * Asks a yes or no question while the board is paused. The pause begins in build, is held anew on
 * each step and ends in destroyDialog. Yes only requests the exit and leaves the dialog and its
 * pause as they are; No closes the dialog.
 */
#include "game/dialogs/notices/ExitGameConfirmDialog.h"

#include "game/dialogs/DialogTools.h"
#include "platform/Input.h"
#include "platform/Platform.h"

namespace pelmora {

namespace {

void onYes() {
    playClick();
    platform().input->requestExit();
}

} // namespace

void ExitGameConfirmDialog::build() {
    GummyTextDialog::build();
    _pause.begin();
    createTextPanel(getText(Language::exit_game));
    createTitle(getText(Language::TITLE_Warning));
    createButtons();
    centerPanel();
    _textsContainer->setPosition(_dWidth / 2.0, adaptSize(280));
    adaptDialogSize();
}

void ExitGameConfirmDialog::createButtons() {
    constexpr double GAP = 80;
    constexpr double ROW = 540;
    const auto yes = ButtonUtil::createRedButton(getText(Language::BTN_Yes), {}, &onYes);
    const auto no = ButtonUtil::createGreenButton(getText(Language::BTN_No), {}, {this, &ExitGameConfirmDialog::onNo});
    // Half the distance between the button centres. Two buttons 400 wide give (800 / 2 + 80) / 2 =
    // 240, so the centres lie 480 apart with a gap of 80 between the edges.
    const double offset = (DeviceAdapt::deAdaptsize(yes->width() + no->width()) / 2 + GAP) / 2;
    addCentered(*_panel, yes, {centerX() - offset, ROW});
    addPulsing(no, {centerX() + offset, ROW});
}

void ExitGameConfirmDialog::onNo() {
    playClick();
    destroyDialog();
}

void ExitGameConfirmDialog::destroyDialog() {
    // Later calls do nothing, so the pause is ended once.
    if (!std::exchange(isStartDestroy, true)) {
        _pause.end();
        close();
    }
}

} // namespace pelmora
