/*
 * Supplies the steps from which a dialog is put together, and the sequence that closes it. The
 * frame size comes first, since the frame, title, close button and placement are reckoned from it;
 * `tweenDialog` comes after the placement, since it returns the panel to the y it finds. `onClose`
 * and `close` both lead to `startDestroy`, where `_isClosing` lets the sequence run once. When the
 * panel has risen, `onRemove` sends `removeEvent`, and destroying the dialog is left to the
 * listener.
 */
#include "game/ui/Dialog.h"

#include "display/Display.h"
#include "display/controls/ScrollContainer.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextUtil.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/GameBlocker.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/Main.h"
#include "game/dialogs/shop/NoAdsDialog.h"
#include "game/screens/Screen.h"

namespace pelmora {
namespace {

constexpr int FIRST_NO_ADS_OFFER = 3;

constexpr int RIBBON_END_WIDTH = 100;
constexpr int TITLE_SIZE = 100;
constexpr Color TITLE_SHADOW = 0x9F025F;

constexpr int STRIP_HEIGHT = 500;
constexpr int STRIP_HEADROOM = 30; // The rank badges stick out above their panels.
constexpr int BAND_MARGIN = 20;

} // namespace

void Dialog::build() {
    ViewUIBase::build();
    createContent();
    app().snd->playSound(Sound::DialogAppearingS);
}

void Dialog::adsWasShown(bool wasShown) {
    if (wasShown) {
        ++appData().adsCount;
        appData().write();
        // The remainder brings the offer back once per cycle: with a cycle of 10, it would come at
        // the ads 3, 13 and 23.
        if (appData().adsCount % GamePlayConfig::ADS_PER_NO_AD_DIALOG == FIRST_NO_ADS_OFFER) {
            app().withScreen([](Screen& screen) { screen.openDialog<NoAdsDialog>(); });
        }
    }
    // Also runs when no ad was shown, or input would stay blocked.
    app().gameBlocker->destroyBlock();
}

void Dialog::createFramedPanel(double width, double height, const std::string& title) {
    setFrameSize(width, height);
    createBlackBack();
    createPanel();
    createDialog();
    if (!title.empty()) {
        createTitle(title);
    }
}

void Dialog::setFrameSize(double width, double height) {
    _dWidth = toInt(adaptSize(width));
    _dHeight = toInt(adaptSize(height));
}

void Dialog::createBlackBack() {
    _blackBack = addBackdrop(*content, "blackBack");
    // Catches the touches beside the panel, which would otherwise reach the screen underneath.
    _blackBack->setTouchable(true);
    _blackBack->setAlpha(0);
    globalClock().tween(_blackBack, TIME).alpha(1);
}

void Dialog::createPanel() {
    _panel = content->addChild(make<Sprite>());
}

void Dialog::createDialog() {
    addDialogFrame(*_panel, _dWidth, _dHeight);
    centerPanel();
}

void Dialog::createTitle(const std::string& str, int maxWidth, int minHeight) {
    const int endWidth = toInt(adaptSize(RIBBON_END_WIDTH));
    const int middleWidth = toInt(adaptSize(maxWidth));
    _titleBack = _panel->addChild(createTitleBack(middleWidth, endWidth));
    // The ribbon's end pieces lie outside its middle. At a scale of 1, a frame 918 wide and a
    // middle of 506 give x = 206 - 100 = 106, and a `minHeight` of 176 gives y = -88.
    _titleBack->setPosition(toInt((_dWidth - middleWidth) / 2.0 - endWidth), -adaptSize(minHeight) / 2);

    _titleText = _panel->addChild(
        TextUtil::getDoubleTextSprite(str, TextGetter::mainType, TITLE_SIZE, WHITE, TITLE_SHADOW, 2, 8, maxWidth));
    _titleText->alignPivot();
    _titleText->setPosition(_dWidth / 2.0, _titleBack->y() + _titleBack->height() / 2);
}

void Dialog::destroyTitle() {
    // The members are cleared as well, so no pointer to a freed sprite stays behind.
    freeDisplayObjectContainer(std::exchange(_titleBack, nullptr));
    freeDisplayObjectContainer(std::exchange(_titleText, nullptr));
}

void Dialog::createCloseButton(ButtonHandler closeAction) {
    _closeBtn = _panel->addChild(ButtonUtil::createCloseButton(
        {}, closeAction ? std::move(closeAction) : ButtonHandler{this, &Dialog::onClose}));
    _closeBtn->setScale(1.2);
    // Uses the width after scaling, so the scale has to be set first.
    _closeBtn->setPosition(_dWidth - _closeBtn->width() / 2 - adaptSize(14), adaptSize(66));
}

void Dialog::centerPanel() {
    _panel->setPosition((Main::stageWidth - _dWidth) / 2, (Main::stageHeight - _dHeight) / 2);
}

// On a stage 2000 high, a frame of 800 with both extras at 100 gets y = (1900 - 900) / 2 = 500,
// where plain centring gives 600. On an iPhone the panel is also scaled, so x is worked out again
// from the scaled width, and the first extra grows with the scale.
void Dialog::adaptDialogSize(double extraSize1, double extraSize2) {
    const double height = _dHeight + toInt(extraSize1);
    const double room = Main::stageHeight - toInt(extraSize2);
    if (Main::isiPhone) {
        const double scale = getPhoneScale();
        _panel->setScale(scale);
        _panel->setPosition((Main::stageWidth - _dWidth * scale) / 2,
                            (room - height * scale - Main::safeZoneBottom) / 2);
    } else {
        _panel->setY((room - height) / 2);
    }
}

void Dialog::updateDialogPositionAfterCreation() {
    centerPanel();
    // Lifts the panel by half of what lies under it: a margin of 80 and a strip of 306 without a
    // banner give 193 at a scale of 1. Centring first keeps repeated calls from adding up.
    _panel->setY(_panel->y() - (adaptSize(Y_MARGIN) + _userPanelHeight + app().bottomAdHeight()) / 2);
}

void Dialog::tweenDialog() {
    // The current y is the goal of the drop, so a placement made after this call would be
    // overwritten by the tween.
    const double restY = _panel->y();
    _panel->setY(-_panel->height());
    globalClock().tween(_panel, TIME).y(restY).ease(Ease::OutBack).onComplete(this, &Dialog::playDialogAppearing2Sound);
}

void Dialog::playDialogAppearing2Sound() {
    app().snd->playSound(Sound::DialogAppearing2S);
}

bool Dialog::acceptTap() {
    if (!_isAllEnabled || _isClosing) {
        return false;
    }
    // Nothing in this class enables input again; a handler that leaves the dialog open has to do
    // it.
    _isAllEnabled = false;
    playClick();
    return true;
}

void Dialog::onClose() {
    // Does not look at `_isAllEnabled`, so the dialog can still be closed after `acceptTap` has
    // disabled input.
    if (!_isClosing) {
        playClick();
        startDestroy();
    }
}

void Dialog::close() {
    if (!_isClosing && !isDisposed()) {
        startDestroy();
    }
}

void Dialog::startDestroy() {
    // Sets the flag and tests its old value in one step, so a second call ends here.
    if (std::exchange(_isClosing, true) || isDisposed()) {
        return;
    }
    app().snd->playSound(Sound::DialogDisappearingS);
    removeBlackBack();
    Tween& rise = globalClock().tween(_panel, TIME).delay(DELAY).ease(Ease::InBack);
    if (_panel) {
        // Its buttons must not react while the panel leaves.
        _panel->setTouchable(false);
        rise.y(-content->height());
    }
    rise.onComplete(this, [this] {
        if (!isDisposed()) {
            onRemove();
        }
    });
}

void Dialog::removeBlackBack() {
    if (_blackBack) {
        // The dialog may close while the back is still fading in, and two tweens would then pull
        // at the same alpha. This fade has no delay, so it ends 0.1 s before the rise does.
        globalClock().removeTweens(_blackBack);
        globalClock().tween(_blackBack, TIME).alpha(0);
    }
}

void Dialog::onRemove() {
    removeEvent.dispatch();
}

void Dialog::destroy() {
    // Tweens left running would go on changing objects of a destroyed dialog.
    if (_blackBack) {
        globalClock().removeTweens(_blackBack);
    }
    if (_panel) {
        globalClock().removeTweens(_panel);
    }
    ViewUIBase::destroy();
}

void Dialog::createScrollingContent() {
    if (!_startXPos) {
        // The strip is a child of the panel, so minus the panel's x brings it to the left edge of
        // the stage: a panel at 81 gives -81. The panel must have its x before the first call, as
        // that value is kept.
        _startXPos = toInt(-_panel->x());
    }
    // The strip takes 30 of the 80 margin as headroom, so its top lies 50 design pixels under the
    // frame, plus the offset.
    addScrollContainer(Main::stageWidth, adaptSize(STRIP_HEIGHT),
                       {1.0 * *_startXPos, _dHeight + adaptSize(Y_MARGIN - STRIP_HEADROOM) + scrollContainerOffsetY});
}

void Dialog::createScrollingContentForOlderDialogs() {
    addScrollContainer(_dWidth - 2 * adaptSize(BAND_MARGIN), 0, {adaptSize(BAND_MARGIN), 0});
}

void Dialog::addScrollContainer(double width, double height, Point position) {
    _scrollContainer = _panel->addChild(make<ScrollContainer>(Axis::Horizontal, width, height));
    _scrollContainer->setElasticity(0.2);
    _scrollContainer->setPosition(position);
}

void Dialog::removeScrollingContent() {
    freeDisplayObjectContainer(std::exchange(_scrollContainer, nullptr));
}

void Dialog::addInvisibleBlock(double x, double y) {
    // The empty image only marks a point that the scroll range has to reach. The scroll container
    // must already exist.
    _scrollContainer->content().addChild(make<Image>())->setPosition(x, y);
}

} // namespace pelmora
