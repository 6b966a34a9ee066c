/*
 * Shows the goals of a chosen level and, on suitable levels, toggles for boosters to start with.
 * `openInLevel` is the entry that connects the two outcomes: play stores the level number and
 * opens the level screen, cancel runs the caller's callback. The chosen boosters are kept in
 * `Prebooster`, outside the dialog, so they are cleared on opening and on every way out except
 * play. Toggles redraw from that shared state through `updatePreboosterButtonsVisuals`, which must
 * follow each change of choice.
 */
#include "game/dialogs/level/PreLevelDialog.h"

#include "animation/MovieCreators.h"
#include "game/app/GamePlayConfig.h"
#include "game/board/GameLocation.h"
#include "game/cloud/Locations.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/level/Goals.h"
#include "game/dialogs/level/Prebooster.h"
#include "game/dialogs/level/PreboosterTipDialog.h"
#include "game/dialogs/shop/PreboosterShopDialog.h"
#include "game/screens/LevelScreen.h"

#include <algorithm>

namespace pelmora {

namespace {

constexpr double WIDTH = 918;
constexpr double HEIGHT = 998;
constexpr double MIDDLE = WIDTH / 2;

/// The heights of the parts that make room for the toggles.
struct Rows {
    double heading;
    double goals;
    double play;
};

// With toggles, the heading rises from 170 to 135 and the goals from 306 to 256, while the play
// button drops from 852 to 1086. The toggles at 761 fit in between.
constexpr Rows PLAIN_ROWS{170, 306, 852};
constexpr Rows EXTENDED_ROWS{135, 256, 1086};

// The frames of a toggle's picture.
constexpr int IN_STOCK = 0;
constexpr int CHOSEN = 1;
constexpr int SOLD_OUT = 2;

} // namespace

void PreLevelDialog::openInLevel(int levelNum, Callback onCancel) {
    // The result can be null; then neither handler is attached and `onCancel` does not run.
    if (const auto dialog = openDialog<PreLevelDialog>(levelNum)) {
        dialog->playEvent.addListener([levelNum] {
            // The current level changes only on play, so cancelling leaves it as it was.
            appData().levelNum = levelNum;
            app().changeScreen<LevelScreen>();
        });
        dialog->cancelEvent.addListener(std::move(onCancel));
    }
}

bool PreLevelDialog::isCurrentLevelSuitableForPreboosters() const {
    return _levelNum >= GamePlayConfig::PREBOOSTER_MIN_LEVEL &&
           std::ranges::count(LEVELS_WITH_NO_RANDOM_ELEMENTS, _levelNum) == 0;
}

void PreLevelDialog::build() {
    LeaderboardDialog::build();
    if (loc()) {
        loc()->onSetPaused();
    }
    config().createLevelDataFromXML();
    // Removes choices left by an earlier dialog before the toggles are drawn from them.
    Prebooster::clearChoices();

    const bool hasToggles = isCurrentLevelSuitableForPreboosters();
    if (hasToggles) {
        // `createFramedPanel` in the other branch is given the size directly; here the panel is
        // put together by hand, so the size has to be set first.
        setFrameSize(WIDTH, HEIGHT);
        createBlackBack();
        createPanel();
        addStaticMovie(*_panel, "bg_dialog_PreLevel_2Mc", {});
        _extendedDialogYOffset = -Main::stageHeight / 15;
        scrollContainerOffsetY = adaptSize(200);
    } else {
        createFramedPanel(WIDTH, HEIGHT);
        addStaticMovie(*_panel, "defeat_bg_dialogMc", {85, 270});
    }
    // Must come after the branch above, because the position depends on the frame size and on
    // `_extendedDialogYOffset`.
    adaptDialogSize();
    createTitle(getText(Language::TITLE_PreLevel) + " " + std::to_string(_levelNum));

    const Rows& rows = hasToggles ? EXTENDED_ROWS : PLAIN_ROWS;
    createTasks(rows.goals);
    addTextBelow(*_panel, getText(Language::txt_lvl_targers), {MIDDLE, rows.heading});
    if (hasToggles) {
        createPreboosters();
    }
    const auto play = ButtonUtil::createButton("Btn_green", "PlayIcon", {}, {this, &PreLevelDialog::onPlayTouch});
    addPulsing(play, {MIDDLE, rows.play});
    createCloseButton();

    _inviteFriendLocation = "preLevel";
    showLeaderboard(_levelNum - 1);
    tweenDialog();
    if (hasToggles && !appData().wasPreboosterTipShown) {
        prepareTip();
    }
}

void PreLevelDialog::adaptDialogSize(double /*extraSize1*/, double /*extraSize2*/) {
    // Raises the centred panel by the height of the bottom ad less 40 design pixels. Without an ad
    // the lift is negative, and the panel sits 40 design pixels below the centre, plus the
    // extended offset.
    const double lift = app().bottomAdHeight() - adaptSize(40);
    _panel->setPosition((Main::stageWidth - _dWidth) / 2,
                        (Main::stageHeight - _dHeight) / 2 - lift + _extendedDialogYOffset);
}

void PreLevelDialog::createTasks(double top) {
    std::vector<std::shared_ptr<View>> tasks;
    // The goals come from the level's record, so they can be shown before its board is built.
    for (const Goal& goal : goalsOf(appData().getLevelDataByNum(_levelNum))) {
        tasks.push_back(make<PrePlayTask>(goal));
    }
    layOutGoals(tasks, *_panel, MIDDLE, top);
}

void PreLevelDialog::createPreboosters() {
    constexpr Point LEFT{102, 761};
    constexpr Point RIGHT{496, 761};
    // `prepareTip` points at the front toggle, so this order decides which one the tip explains.
    createToggle(Prebooster::BOMB, LEFT);
    createToggle(Prebooster::COLOR_BOMB, RIGHT);

    _freeBadge = _panel->addChild(make<Sprite>());
    _freeBadge->setPosition(adaptSize(LEFT + Point{160, 0}));
    addLoopMovie(*_freeBadge, "ADS_badge", {});
    addTextBlock(*_freeBadge, getText(Language::FREE_WORD), {0, -3}, {.size = 44, .color = WHITE, .maxWidth = 160});
    // Needs both toggles and the badge, since it also sets the badge's visibility.
    updatePreboosterButtonsVisuals();
}

void PreLevelDialog::createToggle(int kind, Point corner) {
    const Prebooster* booster = &Prebooster::ofKind(kind);
    const auto states = ImageUtil::createPsevStaticMovie(booster->toggleMovie, *app().animLib, {}, true);
    const auto button = _panel->addChild(ButtonUtil::createDisplObjButton(
        states, "", corner, weakly(this, [this, booster] { onToggleTouch(*booster); })));
    addLoopMovie(*_panel, booster->iconMovie, corner + Point{110, 96});
    const auto counter = _panel->addChild(make<Sprite>());
    counter->setPosition(adaptSize(corner + Point{244, 98}));
    _toggles.push_back({booster, button, states, counter});
}

void PreLevelDialog::updatePreboosterButtonsVisuals() {
    for (const Toggle& toggle : _toggles) {
        const int stock = toggle.booster->stock();
        // A choice outranks the stock: a chosen booster with a stock of 0 shows `CHOSEN`, not
        // `SOLD_OUT`.
        const int frame = toggle.booster->isChosen() ? CHOSEN : stock > 0 ? IN_STOCK : SOLD_OUT;
        toggle.states->goTo(frame);
        // The old number is removed each time, and a new one is drawn only in the `IN_STOCK`
        // frame.
        toggle.counter->removeChildren(true);
        if (frame == IN_STOCK) {
            addTextBlock(*toggle.counter, std::to_string(stock), {}, {.maxWidth = 76});
        }
        if (toggle.booster->kind == Prebooster::BOMB) {
            _freeBadge->setVisible(frame == SOLD_OUT);
        }
    }
}

void PreLevelDialog::onToggleTouch(const Prebooster& booster) {
    playClick();
    // A tip that came up now could lie over the shop and lock it.
    _tipCall.destroy();
    if (booster.stock() < 1) {
        // The shop can report a gain after this dialog has begun to close, which `onBoosterGained`
        // checks for.
        PreboosterShopDialog::create(booster.kind, weakly(this, [this, &booster] { onBoosterGained(booster); }));
        return;
    }
    dismissTip();
    // `isChosen()` gives access to the shared choice itself, so the assignment is seen outside
    // this dialog.
    booster.isChosen() = !booster.isChosen();
    updatePreboosterButtonsVisuals();
}

void PreLevelDialog::onBoosterGained(const Prebooster& booster) {
    // A choice made for a dialog that has closed would be spent on some other level.
    if (!isClosing() && !isDisposed()) {
        booster.isChosen() = true;
        updatePreboosterButtonsVisuals();
    }
}

void PreLevelDialog::prepareTip() {
    // Stored before the tip appears, so a player who leaves during the delay will not be shown it
    // later.
    appData().wasPreboosterTipShown = true;
    appData().write();
    // The tip's targets are static and must be set before `add`. `_toggles` is not empty here,
    // because `build` calls this only after creating the toggles.
    PreboosterTipDialog::objectOne = _toggles.front().button;
    PreboosterTipDialog::objectTwo = _toggles.front().states;
    _tipCall = addDelayedCall(globalClock(), TIME, [this] {
        _preboosterTip = PreboosterTipDialog::add(getText(Language::PRELEVEL_BOOSTER_TIP), 0, -Main::stageHeight / 5);
    });
}

void PreLevelDialog::dismissTip() {
    _tipCall.destroy();
    // The pointer is weak: a tip that has already gone gives null and is skipped. Destroying the
    // call first stops a tip that is still waiting.
    if (const auto tip = std::exchange(_preboosterTip, {}).lock()) {
        tip->closeSilently();
    }
}

void PreLevelDialog::onPlayTouch() {
    // Tells `destroy` to keep the choices for the level that is about to start. It is set before
    // the event, whose listener changes the screen.
    _wasPlayTouched = true;
    dismissTip();
    playClick();
    playEvent.dispatch();
}

void PreLevelDialog::onClose() {
    // Cleared before `cancelEvent`, so its listeners find no boosters chosen.
    Prebooster::clearChoices();
    dismissTip();
    playClick();
    cancelEvent.dispatch();
    close();
}

void PreLevelDialog::onFbConnectTouched() {
    app().fbLocation = Locations::FBPrelevelName;
    LeaderboardDialog::onFbConnectTouched();
}

void PreLevelDialog::onProfilePictureLoaded() {
    LeaderboardDialog::onProfilePictureLoaded();
    refreshLeaderboard(_levelNum - 1);
}

void PreLevelDialog::destroy() {
    // Covers a dialog that goes away with neither play nor close. One that is already disposed
    // leaves the choices alone, as they may by then belong to a newer dialog.
    if (!isDisposed() && !_wasPlayTouched) {
        Prebooster::clearChoices();
    }
    LeaderboardDialog::destroy();
}

} // namespace pelmora
