/*
 * Builds the dialogs that explain why a level or a chest did not open. Each lays out a panel, a
 * text and a pulsing OK button, and starts the dialog's tween once everything is in place. The two
 * dialogs for finished levels differ only in the text they supply to a shared build. The one for a
 * waiting level adds a countdown that closes it, and the one for missing keys sizes its panel to
 * the text.
 */
#include "game/chest/map/InfoDialogs.h"

#include "animation/movie/StaticMovie.h"
#include "game/chest/ChestEventData.h"
#include "game/chest/ChestEventManager.h"
#include "game/ui/Language.h"
#include "game/ui/buttons/TexturizableButton.h"
#include "game/ui/timers/TimerElement.h"

namespace pelmora {

namespace {

constexpr double WIDTH = 1076;
constexpr double HEIGHT = 610;
constexpr int OK_WIDTH = 302;
constexpr double OK_TOP = 402;

constexpr Point COUNTDOWN_PLATE{386, 266};
// Centred on the plate, which is 314 by 118 at full size: x is 386 + 157 = 543 and y is 266 + 59 -
// 31 = 294, where 31 is half the text size.
constexpr Point COUNTDOWN_TOP{543, 294};
constexpr int COUNTDOWN_WIDTH = 253;
constexpr int COUNTDOWN_SIZE = 62;

// An object's height is in adapted pixels while the layout here is in design pixels, so it is
// converted before the two are added.
double designHeight(const DisplayObject& object) {
    return DeviceAdapt::deAdaptsize(object.height());
}

std::shared_ptr<TouchButton> makeOkButton(ButtonHandler handler) {
    return make<LargeButton>(OK_WIDTH, std::nullopt, getText(Language::BTN_OK), std::move(handler));
}

} // namespace

void LevelFinishBaseDialogChestEvent::build() {
    BaseChestEventDialog::build();
    createPicturePanel(WIDTH, HEIGHT, "bg_dialog5b_BgMc");
    addAnchored(*_panel, makeTextBlock(getDescriptionText(), {.maxWidth = 980}), {centerX(), 100});
    const auto ok = makeOkButton({this, &LevelFinishBaseDialogChestEvent::onClose});
    // The button is placed by its middle. With a height of 100 it goes to 402 + 50 = 452, which
    // puts its top edge at OK_TOP.
    addPulsing(ok, {centerX(), OK_TOP + designHeight(*ok) / 2});
    tweenDialog();
}

std::string ChestEventLevelCompleteDialog::getDescriptionText() const {
    return getText(Language::INFO_WIN_EVENT);
}

std::string ChestEventLevelFailedDialog::getDescriptionText() const {
    return getText(Language::INFO_LOSE_EVENT);
}

void ChestEventLevelNotAvailableDialog::build() {
    BaseChestEventDialog::build();
    createPicturePanel(WIDTH, HEIGHT, "bg_dialog5a_BgMc");
    addAnchored(*_panel, makeTextBlock(getText(Language::INFO_RESTORE_ATTEMPT), {.maxWidth = 920}), {centerX(), 94});
    const auto ok = makeOkButton({this, &ChestEventLevelNotAvailableDialog::onClose});
    addPulsing(ok, {centerX(), OK_TOP + designHeight(*ok) / 2});
    createCountdown();
    tweenDialog();
}

// Without an event or data for this level the dialog keeps only its text and button, and the
// player closes it by hand.
void ChestEventLevelNotAvailableDialog::createCountdown() {
    const auto event = currentChestEvent();
    const EventLevelData* level = ChestEventData::GetEventLevelDataByIndex(_eventLevelIndex);
    if (!event || level == nullptr) {
        return;
    }
    event->updateData();
    addStaticMovie(*_panel, "counter2StatMC", COUNTDOWN_PLATE);
    _countdown = make<TimerElement>(COUNTDOWN_WIDTH, COUNTDOWN_SIZE, WHITE);
    addAt(*_panel, _countdown->content, COUNTDOWN_TOP);
    _countdown->StartTimer(toInt<Milliseconds>(level->GetTimeForStartLevel()));
    // Expiry takes the same way out as the OK button.
    _countdown->TimerExpired.addListener(this, &ChestEventLevelNotAvailableDialog::onClose);
}

void ChestEventLevelNotAvailableDialog::destroy() {
    freeViewObject(_countdown);
    BaseChestEventDialog::destroy();
}

// The text and the button are made before the panel because their heights decide its height. With
// a text of 120 and a button of 130, the button starts at 134 + 120 + 66 = 320 and the panel is
// 320 + 130 + 60 = 510 high.
void NotEnoughKeysDialog::build() {
    constexpr double FRAME_WIDTH = 918;
    constexpr Point TEXT_TOP{458, 134};
    constexpr double ABOVE_BUTTON = 66;
    constexpr double BELOW_BUTTON = 60;

    Dialog::build();
    const auto text = makeTextBlock(getText(Language::NOT_ENOUGH_KEY), {.size = 60, .maxWidth = 800});
    const auto ok = makeOkButton({this, &NotEnoughKeysDialog::onClose});
    const double okTop = TEXT_TOP.y + designHeight(*text) + ABOVE_BUTTON;
    createFramedPanel(FRAME_WIDTH, okTop + designHeight(*ok) + BELOW_BUTTON);
    addAnchored(*_panel, text, TEXT_TOP);
    addPulsing(ok, {centerX(), okTop + designHeight(*ok) / 2});
    tweenDialog();
}

} // namespace pelmora
