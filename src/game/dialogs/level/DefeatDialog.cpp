/*
 * Records the failure, shows each goal of the lost board with the progress made, and offers the
 * map or a new try. The map button changes the screen at once. A retry goes through `close`,
 * possibly after a special offer, and `onRemove` then opens the pre-level dialog for the current
 * level.
 */
#include "game/dialogs/level/DefeatDialog.h"

#include "game/app/rewards/LevelResults.h"
#include "game/board/GameLocation.h"
#include "game/board/hud/TaskPanel.h"
#include "game/cloud/Locations.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/level/Goals.h"
#include "game/dialogs/level/PreLevelDialog.h"
#include "game/dialogs/offers/SpecialOffersDialog.h"
#include "game/screens/map/LevelPack.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

namespace {

constexpr double WIDTH = 918;
constexpr double HEIGHT = 998;
constexpr double BUTTON_ROW = 852;

} // namespace

void DefeatDialog::build() {
    ResultDialog::build();
    createFramedPanel(WIDTH, HEIGHT);
    createFigure("cat_animation_defeat", {458, -34}, 0.592);
    createTitle(getText(Language::txt_keep));
    addTextBelow(*_panel, getText(loc()->isLevelForTime ? Language::txt_out_time : Language::TXT_Outof),
                 {WIDTH / 2, 170});
    createTasks();
    createExitButton("btn_redBg", "menuSign", {300, BUTTON_ROW}, [this] { goToMap(); });
    createExitButton("btn_redBg", "restartSign", {618, BUTTON_ROW}, [this] { onRetry(); });
    createCloseButton();

    playOneOf({Sound::CatFail1S, Sound::CatFail2S});
    FailuresDataCalculator().calculateFailure();
    showInterstitial(OVMobileUtils::ADLOCATION_GAMEOVER);
    adaptDialogSize(adaptSize(-200), app().bottomAdHeight());
}

void DefeatDialog::createTasks() {
    addStaticMovie(*_panel, "defeat_bg_dialogMc", {85, 270});
    std::vector<std::shared_ptr<View>> tasks;
    for (const auto& goal : loc()->taskPanels) {
        // The values are read from the board's own task panels, so the board must still exist when
        // the dialog is built.
        tasks.push_back(make<DefeatTask>(goal->imageStr, goal->grabbedValue(), goal->goalValue()));
    }
    layOutGoals(tasks, *_panel, WIDTH / 2, 306);
}

void DefeatDialog::goToMap() {
    app().changeScreen<LevelPack>(false, false, appData().levelNum);
}

void DefeatDialog::onRetry() {
    if (const auto offer = SpecialOffersDialog::openAutomatically(Locations::INLEVEL)) {
        // When an offer opens, this dialog waits for it to be removed before closing, so the
        // pre-level dialog cannot come up over the offer.
        offer->removeEvent.addListener(this, &DefeatDialog::close);
    } else {
        close();
    }
}

void DefeatDialog::onRemove() {
    // An already disposed dialog does nothing here, so it opens no pre-level dialog.
    if (!isDisposed()) {
        ResultDialog::onRemove();
        PreLevelDialog::openInLevel(appData().levelNum, [] { app().changeScreen<LevelPack>(); });
    }
}

} // namespace pelmora
