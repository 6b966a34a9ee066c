/*
 * Runs the event's main dialog: it joins the level row, the chest row, the countdown and the
 * description around one current event. Each change of the event's data comes back through
 * refresh(), which updates the event, then the level icons, then the text drawn from them. The
 * flag _isAllEnabled is the shared lock: both rows ask for it through a query and change it
 * through their events. Closing locks it for good and sends the booster counters away.
 */
#include "game/chest/map/MainDialogChestEvent.h"

#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/chest/ChestEventData.h"
#include "game/chest/ChestEventManager.h"
#include "game/chest/map/ChestIconsBlock.h"
#include "game/chest/map/LevelIconsBlock.h"
#include "game/screens/map/LevelPack.h"
#include "game/screens/map/LevelPackUIElements.h"
#include "game/ui/Language.h"
#include "game/ui/timers/TimerElement.h"

namespace pelmora {

namespace {

constexpr double WIDTH = 1078;
constexpr double HEIGHT = 1342;
constexpr double COUNTDOWN_TOP = -176;
constexpr double COUNTDOWN_SCALE = 0.842;
constexpr double DESCRIPTION_Y = 182;
constexpr double CHEST_TEXT_Y = 866;

/// Makes room for the title and the countdown, which stand above the frame.
constexpr double LOWERED_BY = 120;

} // namespace

void MainDialogChestEvent::open() {
    // Both conditions are checked before a dialog is made, since build() throws without a current
    // event.
    if (Screen* screen = app().currentScreen(); screen != nullptr && currentChestEvent()) {
        screen->openDialog<MainDialogChestEvent>();
    }
}

void MainDialogChestEvent::build() {
    _event = currentChestEvent();
    if (!_event) {
        throw std::logic_error("the chest event's main dialog needs a current event");
    }
    BaseChestEventDialog::build();
    createPicturePanel(WIDTH, HEIGHT, "bg_dialog14_BgMc");
    // The event is brought up to date before the parts below are built, because they read its time
    // and its levels' states.
    refreshEvent();
    createCountdown();
    createEventTitle();
    createBlocks();
    createDescription();
    addTextBlock(*_panel, getText(Language::ChestEventChestText), {centerX(), CHEST_TEXT_Y},
                 {.size = 52, .maxWidth = 890});
    createCloseButton();
    placeAboveBanner();
    tweenDialog();
    _event->EventDataChanged.addListener(this, &MainDialogChestEvent::onDataChanged);
    listenToMap();
}

void MainDialogChestEvent::refreshEvent() {
    _event->updateData();
    _event->CheckIteration();
}

void MainDialogChestEvent::createCountdown() {
    // Without time left there is no countdown and _countdown stays null; the rest of the dialog is
    // built all the same.
    if (!_event->IsEventValid() || _event->TimeLeftMs() == 0) {
        return;
    }
    _countdown = make<TimerBlockWithBack>();
    // The listener is in place before the timer starts, so an expiry cannot come before anyone
    // listens.
    _countdown->TimerExpired.addListener(this, &MainDialogChestEvent::onCountdownExpired);
    _countdown->StartTimer(toInt<Milliseconds>(_event->TimeLeftMs()));
    addAnchored(*_panel, _countdown->content, {centerX(), COUNTDOWN_TOP})->setScale(COUNTDOWN_SCALE);
}

void MainDialogChestEvent::createBlocks() {
    // The rows keep this query and the dialog owns the rows, so a strong pointer would make a
    // cycle that keeps all of them alive. Once the dialog is gone the query answers false.
    const auto isUnlocked = [dialog = weak(this)] {
        const auto self = dialog.lock();
        return self && self->isUIUnlocked();
    };
    _levelIcons = make<LevelIconsBlock>(_panel, isUnlocked);
    // Starting a level only locks; the chest row's event below locks and unlocks.
    _levelIcons->levelStartedEvent.addListener(this, [this] { _isAllEnabled = false; });
    _chestIcons = make<ChestIconsBlock>(_panel, content, isUnlocked);
    _chestIcons->ChangeUILockEvent.addListener(
        this, [this](ChestIconsBlock* /*block*/, bool isFree) { _isAllEnabled = isFree; });
}

void MainDialogChestEvent::createDescription() {
    // The sprite is made once and later only emptied and refilled, so the text keeps its place.
    // The level icons must exist by now, as the text comes from their states.
    if (!_description) {
        _description = addAt(*_panel, make<Sprite>(), {centerX(), DESCRIPTION_Y});
    }
    _description->removeChildren(true);
    addTextBlock(*_description, _levelIcons->getDescriptionByIconsState(), {}, {.rowSpacing = 8, .maxWidth = 800});
}

void MainDialogChestEvent::placeAboveBanner() {
    if (app().isBottomAds) {
        const double scale = scaleAboveBanner();
        _panel->setScale(scale);
        // Centres the scaled panel in the space above the banner, then lowers it. With a stage
        // 2000 high, a banner of 200 and a scaled panel of 1000, the top is at (2000 - 200 - 1000)
        // / 2 = 400 before the lowering.
        _panel->setPosition((Main::stageWidth - _dWidth * scale) / 2,
                            (Main::stageHeight - app().bottomAdHeight() - _dHeight * scale) / 2 +
                                adaptSize(LOWERED_BY));
    }
}

void MainDialogChestEvent::listenToMap() {
    // The current screen may not be the level map; then nothing is listened to and _mapOverlay
    // stays empty, which destroy() allows for.
    if (const auto* map = dynamic_cast<LevelPack*>(app().currentScreen()); map != nullptr && map->uiElements) {
        _mapOverlay = map->uiElements;
        map->uiElements->EventChestEventDialogHide.addListener(this, &MainDialogChestEvent::onRemove);
    }
}

void MainDialogChestEvent::playDialogAppearing2Sound() {
    if (!isClosing()) {
        createKeysCounterInTopRow();
    }
    BaseChestEventDialog::playDialogAppearing2Sound();
}

void MainDialogChestEvent::refresh() {
    refreshEvent();
    _levelIcons->updateEventIcons();
    createDescription();
}

void MainDialogChestEvent::onCountdownExpired() {
    // The field is cleared before refresh() and the closing, so destroy() does not free the same
    // countdown again.
    freeViewObject(std::exchange(_countdown, nullptr));
    refresh();
    onClose();
}

void MainDialogChestEvent::onDataChanged() {
    refresh();
    // A chest that is opening still has to hand over its prizes, which is what unlocks the dialog.
    if (isUIUnlocked()) {
        _chestIcons->updateChestIcos();
    }
}

void MainDialogChestEvent::onClose() {
    if (acceptTap()) {
        startDestroy();
    }
}

void MainDialogChestEvent::startDestroy() {
    // Locked before the closing begins, so that neither row acts on a tap while the dialog leaves.
    _isAllEnabled = false;
    _chestIcons->hideBoosters();
    BaseChestEventDialog::startDestroy();
}

void MainDialogChestEvent::onRemove() {
    _chestIcons->hideBoosters();
    BaseChestEventDialog::onRemove();
}

void MainDialogChestEvent::destroy() {
    // The event is shared and can outlive the dialog, so it must not keep a listener that points
    // here.
    _event->EventDataChanged.removeListeners(this);
    if (const auto overlay = _mapOverlay.lock()) {
        overlay->EventChestEventDialogHide.removeListeners(this);
    }
    freeViewObject(_countdown);
    freeViewObject(_chestIcons);
    freeViewObject(_levelIcons);
    BaseChestEventDialog::destroy();
}

} // namespace pelmora
