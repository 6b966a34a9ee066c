/*
 * Shows the chest event on the level map as a tappable picture and keeps it in step with the
 * event's clock. The button view owns the picture view and passes each timer tick on to it, after
 * showing or hiding the attention sign by whether a level is active. The picture view rereads the
 * time left on each tick, but rebuilds its bar only to change between the countdown and the name.
 * The countdown's own expiry rebuilds the bar too.
 */
#include "game/chest/map/LevelsMapIconChestEvent.h"

#include "animation/movie/StaticMovie.h"
#include "game/app/Application.h"
#include "game/chest/ChestEventData.h"
#include "game/chest/ChestEventManager.h"
#include "game/chest/map/MainDialogChestEvent.h"
#include "game/screens/Screen.h"
#include "game/ui/Language.h"
#include "game/ui/buttons/AnimatedButton.h"
#include "game/ui/timers/TimerElement.h"

namespace pelmora {

namespace {

constexpr Point BAR_PLACE{19, 190};
constexpr Point SIGN_PLACE{194, 45};
constexpr int TEXT_SIZE = 42;
constexpr int NAME_WIDTH = 188;
constexpr int COUNTDOWN_WIDTH = 160;

/// For how many milliseconds the levels stay open; 0 when they are not.
Milliseconds timeLeft() {
    const auto event = currentChestEvent();
    if (!event) {
        return 0;
    }
    // The data is refreshed first, so that the validity check and the time left both describe the
    // present moment.
    event->updateData();
    return event->IsEventValid() ? toInt<Milliseconds>(event->TimeLeftMs()) : 0;
}

} // namespace

void LevelMapIconViewChestEvent::build() {
    View::build();
    createContent();
    addImage(*content, "icon_event_base", {}, 1, app().levelPackAtlas)->setTouchable(true);
    _bar = addAt(*content, make<Sprite>(), BAR_PLACE);
    createBar();
}

void LevelMapIconViewChestEvent::createBar() {
    // The field is emptied along with freeing the old countdown, because a null here is how
    // onTimerTick() knows that the bar shows the name.
    freeViewObject(std::exchange(_countdown, nullptr));
    _bar->removeChildren(true);

    const Milliseconds left = timeLeft();
    const auto plate =
        addStaticMovie(*_bar, left > 0 ? "counter_lev_map_blue" : "counter_lev_map1", {}, app().animLevelPack);
    // The centred text's top middle, worked out in design pixels: a plate 62 high would put text
    // of size 42 at (62 - 42) / 2 = 10.
    const Point textTop{DeviceAdapt::deAdaptsize(plate->width()) / 2,
                        (DeviceAdapt::deAdaptsize(plate->height()) - TEXT_SIZE) / 2};
    if (left > 0) {
        _countdown = make<TimerElement>(COUNTDOWN_WIDTH, TEXT_SIZE, WHITE);
        addAt(*_bar, _countdown->content, textTop);
        _countdown->TimerExpired.addListener(this, &LevelMapIconViewChestEvent::createBar);
        _countdown->manuallyUpdateTimer(left);
        // A text with days in it has shrunk to fit.
        _countdown->content->setY((plate->height() - _countdown->content->height()) / 2);
    } else {
        addText(*_bar, getText(Language::ChestEventTitle), textTop,
                {.size = TEXT_SIZE, .align = HAlign::Center, .maxWidth = NAME_WIDTH});
    }
}

void LevelMapIconViewChestEvent::onTimerTick() {
    const Milliseconds left = timeLeft();
    // The sides differ only when the bar shows the wrong thing: 5000 ms left without a countdown,
    // or 0 left with one. Otherwise a running countdown just takes the new time.
    if ((left > 0) != (_countdown != nullptr)) {
        createBar();
    } else if (_countdown) {
        _countdown->manuallyUpdateTimer(left);
    }
}

void LevelMapIconViewChestEvent::showAvailableSign() {
    // The sign is made when first needed and afterwards only shown or hidden, so repeated ticks do
    // not add more pictures.
    if (!_availableSign) {
        _availableSign = addImage(*content, "icon_etention", SIGN_PLACE, 1, app().levelPackAtlas);
    }
    _availableSign->setVisible(true);
}

void LevelMapIconViewChestEvent::hideAvailableSign() {
    if (_availableSign) {
        _availableSign->setVisible(false);
    }
}

void LevelMapIconViewChestEvent::destroy() {
    freeViewObject(_countdown);
    View::destroy();
}

bool LevelsMapIconChestEvent::isHaveOneActiveLevel() {
    return std::ranges::any_of(ChestEventData::levelIconsConfig, [](const ChestEventLevelIconsData& slot) {
        return EventLevelData::GetLevelIconState(slot.index) == IconStates::Active;
    });
}

void LevelsMapIconChestEvent::build() {
    View::build();
    createContent();
    _graphics = make<LevelMapIconViewChestEvent>();
    content->addChild(make<DisplayContainerButton>(_graphics->content, std::nullopt, &LevelsMapIconChestEvent::onTap));
    // A first tick sets the sign at once instead of leaving it to the map's next tick.
    onTimerTick();
}

void LevelsMapIconChestEvent::onTimerTick() {
    if (isHaveOneActiveLevel()) {
        _graphics->showAvailableSign();
    } else {
        _graphics->hideAvailableSign();
    }
    _graphics->onTimerTick();
}

void LevelsMapIconChestEvent::onTap() {
    // The icon may still be on the map when there is no current event; the tap then does nothing,
    // not even click.
    if (currentChestEvent()) {
        playClick();
        MainDialogChestEvent::open();
    }
}

void LevelsMapIconChestEvent::destroy() {
    freeViewObject(_graphics);
    View::destroy();
}

} // namespace pelmora
