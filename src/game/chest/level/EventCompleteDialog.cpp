/*
 * Stores a won event level while the dialog is being built, then lets a tap send the key to the
 * counter. The victory must be stored before the elements are made, because the counter starts one
 * below the number of keys already reached. The tap hides the resting key, and delayed calls start
 * the flight and later change the screen. When the flying key arrives, the event is told the
 * number of keys, which brings the counter up to date.
 */
#include "game/chest/level/EventCompleteDialog.h"

#include "animation/MovieCreators.h"
#include "base/Diagnostics.h"
#include "display/Display.h"
#include "framework/sound/SoundManager.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/app/rewards/LevelResults.h"
#include "game/board/GameModes.h"
#include "game/chest/ChestEventData.h"
#include "game/chest/ChestEventManager.h"
#include "game/chest/level/FlyingElement.h"
#include "game/chest/level/VictoryElements.h"
#include "game/screens/map/LevelPack.h"

namespace pelmora {

namespace {

// The panel has no frame; its origin is its middle.
constexpr double HEIGHT = 1274;
constexpr Point WIN_TEXT_PLACE{0, -454};
constexpr Point TAP_TEXT_PLACE{0, 420};
constexpr Point FLIGHT_START{-8, -4};
constexpr Point INTO_COUNTER{50, 50};
constexpr double FLYING_KEY_SCALE = 1.26;

constexpr double FLIGHT_DELAY = 0.15;
constexpr double LEAVE_DELAY = 1.2;

} // namespace

void EventCompleteDialog::build() {
    BaseChestEventDialog::build();
    setFrameSize(0, HEIGHT);
    createBlackBack();
    content->addChild(ButtonUtil::createHitArea({0, 0, DESIGN_WIDTH, DeviceAdapt::deAdaptsize(Main::stageHeight)},
                                                {this, &EventCompleteDialog::onTap}));
    createPanel();
    storeVictory();
    createElements();
    placePanel();
    app().snd->playSound(Sound::Complete_event_levelS);
}

void EventCompleteDialog::storeVictory() {
    if (!GameModes::isChestEvent()) {
        trace("Error Event Level NOT lounched");
    }
    WinDataCalculator result;
    // Has to run before SetLevelVictory, which receives the score worked out here.
    result.calculateAndWriteData();
    if (ChestEventData::GetLastPlayedEventLevelData() == nullptr) {
        throw std::logic_error("(EventCompleteDialog) Event Level data NULL");
    }
    ChestEventData::SetLevelVictory(result.levelScore());
}

void EventCompleteDialog::createElements() {
    _key = make<KeyAnimationElement>();
    _panel->addChild(_key->content);
    _winText = make<WinAnimationElement>();
    addAt(*_panel, _winText->content, WIN_TEXT_PLACE);
    // With 3 keys saved the plate starts at 2, and shows 3 once the flying key has landed.
    createKeysCounterInTopRow(ChestEventData::KeysCount() - 1);
    _tapToContinue = make<TapToContinueElement>();
    addAt(*_panel, _tapToContinue->content, TAP_TEXT_PLACE);
    // The panel is added after the hit area that build puts on the content, so it must let taps
    // through to onTap.
    _panel->setTouchable(false);
}

void EventCompleteDialog::placePanel() {
    _panel->setPosition(Main::stageWidth / 2, Main::stageHeight / 2);
    if (app().isBottomAds) {
        _panel->setScale(scaleAboveBanner());
        // Centres the panel in the space above the banner: a stage 1000 high with a banner of 100
        // gives 450 instead of 500.
        _panel->setY((Main::stageHeight - app().bottomAdHeight()) / 2);
    }
}

void EventCompleteDialog::onTap() {
    // The exchange clears the flag as it reads it, so a second tap finds it false and starts
    // neither another flight nor another change of screen.
    if (std::exchange(_isAllEnabled, false)) {
        _key->startHideKey();
        addDelayedCall(globalClock(), FLIGHT_DELAY, &EventCompleteDialog::startKeyFlight);
    }
}

void EventCompleteDialog::startKeyFlight() {
    const auto key = ImageUtil::createLoopPlayMovie("key_fly_static", app().animLib);
    key->alignPivot();
    key->setScale(FLYING_KEY_SCALE);
    globalClock().add(key);
    app().snd->playSound(Sound::Candy_break_flyS);

    // Both ends are taken from where the panel and the counter stand now, so the flight also fits
    // a panel moved up by a banner.
    _flyingKey = make<KeyFlyingElement>(_panel->position() + adaptSize(FLIGHT_START),
                                        _keysCounter->content->position() + adaptSize(INTO_COUNTER), key);
    _flyingKey->onEndPosEvent.addListener(this, &EventCompleteDialog::onKeyArrived);
    content->addChild(_flyingKey->content);
    // Runs on its own delay and doesn't wait for the key to arrive. Counted from the tap, the
    // screen changes after 0.15 + 1.2 = 1.35.
    addDelayedCall(globalClock(), LEAVE_DELAY, [] { app().changeScreen<LevelPack>(); });
}

void EventCompleteDialog::onKeyArrived() {
    app().snd->playSound(Sound::Candy_enrollmentS);
    // The member is emptied as the view is handed over, so destroy finds no flying key left to
    // free.
    freeViewObject(std::exchange(_flyingKey, nullptr));
    // The key has been in the save all along; this tells the counter.
    if (const auto event = currentChestEvent()) {
        event->setKeysCount(ChestEventData::KeysCount());
    }
}

void EventCompleteDialog::destroy() {
    freeViewObject(_key);
    freeViewObject(_winText);
    freeViewObject(_tapToContinue);
    freeViewObject(_flyingKey);
    BaseChestEventDialog::destroy();
}

} // namespace pelmora
