/*
 * Slides a message in from above the stage and slides it out again after a delay or a touch. Both
 * ways end in close, and startDestroy then replaces the usual closing animation with its own.
 */
#include "game/dialogs/notices/NoInternetDialog.h"

#include "game/dialogs/DialogTools.h"

namespace pelmora {

void NoInternetDialog::build() {
    constexpr double WIDTH = 1235;
    constexpr double STAY_TIME = 2;
    Dialog::build();
    createBlackBack();
    createPanel();
    _panel->setPosition(adaptSize(152), Main::safeZoneTop);
    addStaticMovie(*_panel, "no_connect_BgMc");

    const auto group = _panel->addChild(make<Sprite>());
    addStaticMovie(*group, "no_connect_icon", {0, 19});
    addText(*group, getText(Language::TXT_NoInternet), {179, 46}, {.size = 54, .color = DARK_TEXT, .maxWidth = 768});
    // Centres icon and text as one group, since the text's width varies with the language: a group
    // 835 wide, in design pixels, starts at 200.
    group->setX((adaptSize(WIDTH) - group->width()) / 2);

    // The stage height is turned back into design pixels because the hit area is given in them.
    const Rect stage{0, 0, DESIGN_WIDTH, DeviceAdapt::deAdaptsize(Main::stageHeight)};
    _catchAll = content->addChild(ButtonUtil::createHitArea(stage, {this, &NoInternetDialog::close}));
    tweenDialog();
    addDelayedCall(globalClock(), STAY_TIME, &NoInternetDialog::close);
}

void NoInternetDialog::tweenDialog() {
    // Build has already put the panel at its final place, so that y is read before the panel moves
    // out of sight.
    const double restY = _panel->y();
    _panel->setY(-_panel->height());
    globalClock()
        .tween(_panel, TIME)
        .y(restY)
        .ease(Ease::InOut)
        .onComplete(this, &NoInternetDialog::playDialogAppearing2Sound);
}

void NoInternetDialog::startDestroy() {
    // After a touch the timer is still pending and would close the toast again.
    removeAllDelayedCalls();
    freeTouchButton(_catchAll);
    Dialog::startDestroy();

    // A toast leaves without a dialog's dip.
    globalClock().removeTweens(_panel);
    // This must follow the base call and the removal of the panel's tweens, or two animations
    // would move the panel at once.
    globalClock()
        .tween(_panel, TIME)
        .delay(DELAY)
        .y(-content->height())
        .ease(Ease::InOut)
        .onComplete(this, &NoInternetDialog::onRemove);
}

} // namespace pelmora
