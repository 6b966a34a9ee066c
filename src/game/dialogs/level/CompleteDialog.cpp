/*
 * Works out and stores the result of a won level, then shows score, stars, leaderboard and one
 * changing extra button. The exits take two routes: some change the screen to `LevelPack`
 * directly, while restart and a replayed level's next button only close the dialog. In that second
 * case `onRemove` opens the pre-level dialog, for the level in `_levelNum` plus
 * `_levelNumberIncrement`. The position in the cycle of extra buttons lives in the app data, so it
 * carries over from one dialog to the next.
 */
#include "game/dialogs/level/CompleteDialog.h"

#include "game/app/rewards/LevelResults.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"
#include "game/cloud/AppleSignInManager.h"
#include "game/cloud/FbHelper.h"
#include "game/cloud/Locations.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/level/PreLevelDialog.h"
#include "game/dialogs/shop/DiamondsDialog.h"
#include "game/screens/map/LevelPack.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

namespace {

constexpr double WIDTH = 918;
constexpr double HEIGHT = 845;
constexpr double BUTTON_ROW = 810;
constexpr std::array<Point, 3> STAR_POSITIONS{{{244, 252}, {459, 208}, {674, 252}}};

// The extra buttons, which take turns.
constexpr int SOCIAL_BUTTON = 1;
constexpr int RATE_BUTTON = 2;
constexpr int DIAMONDS_BUTTON = 3;

void share() {
    playClick();
    if (app().fbHelper) {
        app().fbHelper->postToFacebookWall();
    }
}

void rate() {
    playClick();
    OVMobileUtils::openStoreForRating();
}

void getDiamonds() {
    playClick();
    openDialog<DiamondsDialog>();
}

} // namespace

void CompleteStar::build() {
    constexpr double APPEAR_TIME = 2.0 / 3;
    createContent(nullptr, adaptSize(_centre));
    addCentered(*content, makeImage(_isEarned ? "star" : "starGrey"));
    if (_isEarned) {
        // An earned star stays at scale 0 until its delay has passed. A missed one has its full
        // scale from the start and ignores the delay.
        content->setScale(0);
        globalClock().tween(content, APPEAR_TIME).delay(_delay).scale(_scale);
    } else {
        content->setScale(_scale);
        content->setAlpha(0);
        globalClock().tween(content, APPEAR_TIME).alpha(1);
    }
}

void CompleteStar::destroy() {
    // The tweens hold on to `content`, so they are removed before the base class tears the view
    // down.
    globalClock().removeTweens(content);
    View::destroy();
}

void CompleteDialog::build() {
    ResultDialog::build();
    // Kept as a copy because `onNext` can raise `appData().levelNum`, while the exits still need
    // the number of the level just won.
    _levelNum = appData().levelNum;
    WinDataCalculator winData;
    // Must run before the score text below, which reads `levelScore()` from the same calculator.
    winData.calculateAndWriteData();

    createFramedPanel(WIDTH, HEIGHT);
    createFigure("cat_animation_victory", {420, -72}, 0.533);
    addStaticMovie(*_panel, "score_bg_dialogMc", {85, 345});
    createTitle(getText(Language::TITLE_Completed));
    addTextBelow(*_panel, getText(Language::TXT_Score) + ": " + std::to_string(winData.levelScore()), {WIDTH / 2, 396},
                 {.size = 72, .maxWidth = 650});
    createStars();

    createExitButton("btn_redBg", "menuSign", {190, BUTTON_ROW}, [this] { goToMap(); });
    // Closing with the increment still at 0 makes `onRemove` offer the same level again.
    createExitButton("btn_redBg", "restartSign", {425, BUTTON_ROW}, [this] { close(); });
    createExitButton("Btn_green", "nextLevelSign", {695, BUTTON_ROW}, [this] { onNext(); });
    createCloseButton();
    createRateItOrShareOrRemoveAds();

    playOneOf({Sound::CatWin1S, Sound::CatWin2S, Sound::CatWin3S});
    playSound(Sound::PinkLineS);
    _inviteFriendLocation = "completeDialog";
    showLeaderboard(_levelNum - 1);
    showInterstitial(OVMobileUtils::ADLOCATION_INTERLEVEL);
    adaptDialogSize(adaptSize(-220), OVMobileUtils::BANNERAD_HEIGHT());
    tweenDialog();
}

void CompleteDialog::createStars() {
    for (int i = 0; i < std::ssize(STAR_POSITIONS); ++i) {
        // With a `starCount` of 2, the stars at 0 and 1 are earned and appear after 0.2 and 0.5
        // seconds; the one at 2 is grey.
        const bool isEarned = i < loc()->levelProgress->starCount;
        _panel->addChild(engine()->add<CompleteStar>(STAR_POSITIONS[i], 0.2 + 0.3 * i, isEarned)->content);
    }
}

void CompleteDialog::createRateItOrShareOrRemoveAds() {
    // A reference, so the increment below changes the app data itself. The current number is used
    // first and then moved on: 1, 2, 3, 1 without a purchase, and 1, 2, 1 after one. A 3 left over
    // from before a purchase is still shown once, then wraps to 1.
    int& number = appData().completeButtonNum;
    addPulsing(createExtraButton(number), {WIDTH / 2, 528}, VAlign::Top);
    if (++number > (appData().wasAnyPurchase ? RATE_BUTTON : DIAMONDS_BUTTON)) {
        number = SOCIAL_BUTTON;
    }
}

std::shared_ptr<TouchButton> CompleteDialog::createExtraButton(int number) {
    constexpr double MAX_TEXT_WIDTH = 800;
    if (number == RATE_BUTTON) {
        return ButtonUtil::createVoiletButton(getText(Language::txt_rate_it), {}, &rate, MAX_TEXT_WIDTH);
    }
    if (number == DIAMONDS_BUTTON) {
        auto button =
            ButtonUtil::createVoiletButton(getText(Language::txt_rem_get_diam), {}, &getDiamonds, MAX_TEXT_WIDTH);
        button->setScale(0.8);
        return button;
    }
    if (appData().wasFBConnected || app().appleSignIn->isSignedIn()) {
        return ButtonUtil::createFacebookShareButton(getText(Language::txt_share), {}, &share);
    }
    return ButtonUtil::createFacebookButton(getText(Language::BTN_Connect), {},
                                            {this, &CompleteDialog::onFbConnectTouched}, true);
}

void CompleteDialog::goToMap() {
    app().changeScreen<LevelPack>(false, _levelNum >= AppData::LEVEL_COUNT, _levelNum);
}

void CompleteDialog::onNext() {
    if (_levelNum >= AppData::LEVEL_COUNT) {
        // There is no level after the last one, so the map opens without a level number to go to.
        app().changeScreen<LevelPack>(false, true, -1);
    } else if (_levelNum == appData().maxDoneLevel) {
        // A new level is reached on foot.
        ++appData().levelNum;
        app().changeScreen<LevelPack>(true);
    } else {
        // A level replayed from further back skips the map: after level 5, `onRemove` opens the
        // pre-level dialog for 6.
        _levelNumberIncrement = 1;
        close();
    }
}

void CompleteDialog::onRemove() {
    ResultDialog::onRemove();
    // The cancel handler copies the number instead of capturing `this`, because it can run after
    // this dialog has gone.
    PreLevelDialog::openInLevel(_levelNum + _levelNumberIncrement,
                                [levelNum = _levelNum] { app().changeScreen<LevelPack>(false, false, levelNum); });
}

void CompleteDialog::onFbConnectTouched() {
    app().fbLocation = Locations::FBCompleteName;
    ResultDialog::onFbConnectTouched();
}

} // namespace pelmora
