/*
 * Draws one event level according to its state and answers taps on it. The state is read from the
 * event data whenever the look is created, and it decides the plate, the key, the pulse, the grey
 * filter and the countdown. UpdateContent throws the look away and builds it anew, both on request
 * and when the countdown expires. A tap acts on the state last drawn, but a start checks it afresh
 * before it uses a try.
 */
#include "game/chest/map/EventLevelIcon.h"

#include "animation/MovieCreators.h"
#include "display/Display.h"
#include "framework/text/TextUtil.h"
#include "framework/text/VornTextField.h"
#include "framework/util/MMath.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/LiveContent.h"
#include "game/chest/ChestEventData.h"
#include "game/chest/ChestEventManager.h"
#include "game/chest/map/InfoDialogs.h"
#include "game/screens/LevelScreen.h"
#include "game/ui/Language.h"
#include "game/ui/buttons/AnimatedButton.h"

namespace pelmora {

namespace {

constexpr Point PLATE_CENTER{140, 140};
constexpr Point KEY_PLACE{140, 136};
constexpr double KEY_DEGREES = -33;

constexpr int COUNTDOWN_SIZE = 62;
constexpr int COUNTDOWN_WIDTH = 234;
constexpr Point COUNTDOWN_MIDDLE{PLATE_CENTER.x, 309};
// The text is placed by its top edge, so half its size is taken off the middle: 309 - 31 = 278.
constexpr Point COUNTDOWN_TOP = COUNTDOWN_MIDDLE - Point{0, COUNTDOWN_SIZE / 2.0};
// The countdown dialog's plate, narrowed: at its full width it would overhang the violet window's frame under the
// outer levels.
constexpr Point COUNTDOWN_PLATE_SIZE{314, 118};
constexpr double COUNTDOWN_PLATE_SCALE = 0.92;
// Centres the scaled plate on the same middle as the text: x is 140 - 314 * 0.46 = -4.44 and y is
// 309 - 118 * 0.46 = 254.72.
constexpr Point COUNTDOWN_PLATE = COUNTDOWN_MIDDLE - COUNTDOWN_PLATE_SIZE * (COUNTDOWN_PLATE_SCALE / 2);

} // namespace

std::string EventLevelIcon::getTextByButtonState(IconStates iconState) {
    switch (iconState) {
    case IconStates::Disable:
        return getText(Language::ChestEventLevelDisable);
    case IconStates::Done:
        return getText(Language::ChestEventLevelComplete);
    // Covers Active and also DisableAndTimer, so a level that waits for its next try still counts
    // as available.
    default:
        return getText(Language::ChestEventLevelAvailable);
    }
}

void EventLevelIcon::build() {
    StandardTimerView::build();
    createContent();
    TimerExpired.addListener(this, &EventLevelIcon::UpdateContent);
    createLook();
}

void EventLevelIcon::UpdateContent() {
    // A new iteration may have begun while the dialog was open.
    if (const auto event = currentChestEvent()) {
        // The update comes first, so that the level number is taken from the current iteration.
        // The index stays the same, and without an event the old number is kept.
        event->updateData();
        _levelNum = event->Levels().at(_levelIndex);
    }
    // The member list is emptied before the loop, so whatever a pulse does to it while being
    // destroyed cannot disturb the iteration.
    for (const auto& pulse : std::exchange(_liveDisplayObjects, {})) {
        pulse->destroy();
    }
    removeAllDelayedCalls();
    _countdownText = nullptr;
    content->removeChildren(true);
    createLook();
}

// Replaces the state that the constructor was given, so that one never decides what is drawn.
void EventLevelIcon::createLook() {
    _iconState = EventLevelData::GetLevelIconState(_levelIndex);
    createButton();
    if (_iconState == IconStates::DisableAndTimer) {
        createCountdown();
    }
}

// Only a won level has a key; for the other states the button gets a null one. Active is the only
// state that pulses, and both disabled states turn the plate grey.
void EventLevelIcon::createButton() {
    std::shared_ptr<DisplayObject> plate;
    std::shared_ptr<Movie> key;
    if (_iconState == IconStates::Done) {
        plate = makeStaticMovie("levelWinIconStatic");
        key = ImageUtil::createLoopPlayMovie("key_fly_static", app().animLib, KEY_PLACE);
        key->setRotation(MMath::degToRad(KEY_DEGREES));
        globalClock().add(key);
    } else {
        plate = makeImage("base3");
    }
    plate->setTouchable(true);

    const auto button = make<TwoDisplaysButton>(plate, key, std::nullopt, ButtonHandler{this, &EventLevelIcon::onTap});
    // The pivot equals the position, so the picture stays where it was while the pulse scales it
    // around its middle. The position is read after addAt has set it, because the call before the
    // arrow is evaluated first.
    addAt(*content, button, PLATE_CENTER)->setPivot(button->x(), button->y());
    if (_iconState == IconStates::Active) {
        addLiveContent(button);
    } else if (_iconState != IconStates::Done) {
        ImageUtil::applyBlackWhiteFilter(*plate);
    }
}

void EventLevelIcon::createCountdown() {
    addStaticMovie(*content, "counter2StatMC", COUNTDOWN_PLATE)->setScale(COUNTDOWN_PLATE_SCALE);
    _countdownText =
        content->addChild(TextUtil::createVornTxt(COUNTDOWN_TOP.x, COUNTDOWN_TOP.y, "00:00:00", TextGetter::mainType,
                                                  COUNTDOWN_SIZE, HAlign::Center, COUNTDOWN_WIDTH, WHITE));
    createTimer(toInt<Milliseconds>(ChestEventData::GetEventLevelDataByIndex(_levelIndex)->GetTimeForStartLevel()));
}

void EventLevelIcon::updateTimerText(const std::string& timeText) {
    if (_countdownText) {
        _countdownText->setText(timeText);
    }
}

void EventLevelIcon::onTap() {
    // While a gate is up the change of screen would be dropped, and the try lost.
    if (!_isUIUnlocked() || app().gate) {
        return;
    }
    playClick();
    Screen& screen = *app().currentScreen();
    switch (_iconState) {
    case IconStates::Active:
        startLevel();
        break;
    case IconStates::Done:
        screen.openDialog<ChestEventLevelCompleteDialog>();
        break;
    case IconStates::Disable:
        screen.openDialog<ChestEventLevelFailedDialog>();
        break;
    case IconStates::DisableAndTimer:
        screen.openDialog<ChestEventLevelNotAvailableDialog>(_levelIndex);
        break;
    }
}

// The level may have changed state since it was drawn. In that case the icon is redrawn and no try
// is used.
void EventLevelIcon::startLevel() {
    if (EventLevelData::GetLevelIconState(_levelIndex) != IconStates::Active) {
        UpdateContent();
        return;
    }
    AppData& data = appData();
    data.editingLevelData = nullptr;
    data.levelNum = _levelNum;
    data.arePlayableLevel = true;
    ChestEventData::GetEventLevelDataByIndex(_levelIndex)->SetLevelStartTime();

    // Records the iteration and the slot along with the launch, because the level number alone
    // does not tell which event level is being played.
    ChestEventSavableData& saved = *data.chestEventData;
    saved.isEventLevelLaunched = true;
    saved.lastIterationPlay = currentChestEvent()->CurrentIteration();
    saved.lastPlayedEventLevelIndex = _levelIndex;

    // Listeners hear of the start before the change of screen is requested.
    levelStartedEvent.dispatch();
    app().changeScreen<LevelScreen>();
}

} // namespace pelmora
