/*
 * Fills a cheat page that edits the saved chest event state and opens the event's dialogs. The
 * current event is looked up once, when the page is built, and the button handlers use it later.
 * Changes to levels and chests go to the saved data, are written out, and are then announced
 * through the event if there is one. Key changes go through the event when it exists and straight
 * to the saved data otherwise. A status line appears when there is no event or it is not valid.
 */
#include "game/devtools/cheats/CheatDialogChestEvent.h"

#include "game/app/AppData.h"
#include "game/app/startup/ExternalConfigPraser.h"
#include "game/chest/ChestEventData.h"
#include "game/chest/ChestEventManager.h"
#include "game/chest/level/ExitDialogs.h"
#include "game/chest/map/InfoDialogs.h"
#include "game/chest/map/MainDialogChestEvent.h"
#include "game/chest/map/WelcomeDialogChestEvent.h"
#include "game/cloud/Parse.h"
#include "game/devtools/cheats/OpenDialog.h"

namespace pelmora {

namespace {

// The chest data must exist by the time a button is pressed, as the pointer is not tested.
ChestEventSavableData& saved() {
    return *appData().chestEventData;
}

} // namespace

void CheatDialogChestEvent::createTitleAndButtons() {
    createTitle("ChestEvent");
    // Sets up the grid on the panel, which has to happen before the first button is placed.
    CheatsDialog::createTitleAndButtons();
    // Has to precede the status line, which reads it at once; the handlers read it when pressed.
    _event = currentChestEvent();
    createStateColumns();
    addNewColumn();
    createDialogColumn();
    createStatusLine();
}

void CheatDialogChestEvent::createStateColumns() {
    // The count is read at the press, so repeated presses keep adding.
    createNewButton("+1 gold key", [this] { setKeys(saved().goldKeysCount + 1); });
    createNewButton("rem keys", [this] { setKeys(0); });
    addSeparator();
    for (int index = 0; index < ChestEventConfig::LevelsPerEvent; ++index) {
        // The index is captured by value because the loop variable is gone when the button is
        // pressed. Labels count from 1, indexes from 0.
        createNewButton("comp lvl" + std::to_string(index + 1), [this, index] { completeLevel(index); });
    }

    addNewColumn();
    createNewButton("clear levels", [this] {
        saved().levelsData = ChestEventSavableDataHelper::ClearEventLevelsData();
        saveAndNotify();
    });
    createNewButton("clear chests", [this] {
        saved().chestsData = ChestEventSavableDataHelper::ClearEventChestsData();
        saveAndNotify();
    });
    addSeparator();
    createNewButton("update Event Conf", [] { Parse::RequestConfig(&ExternalConfigPraser::parseConfig); });
}

void CheatDialogChestEvent::createDialogColumn() {
    // Not a closing button, because without an event the page should stay open.
    createNewButton("EventDialog", [this] {
        if (_event) {
            MainDialogChestEvent::open();
            onClose();
        }
    });
    createClosingButton("WelcomeDialog", &openOnScreen<WelcomeDialogChestEvent>);
    createClosingButton("Not enougth keys ", &openOnScreen<NotEnoughKeysDialog>);
    createClosingButton("Level not available", [] { openOnScreen<ChestEventLevelNotAvailableDialog>(0); });
    createClosingButton("Level Compl", &openOnScreen<ChestEventLevelCompleteDialog>);
    createClosingButton("Level Failed", &openOnScreen<ChestEventLevelFailedDialog>);
    createClosingButton("Pause Exit", &openOnScreen<ChestEventPauseExitDialog>);
}

// Refreshes the event first, since the validity test below depends on its times.
void CheatDialogChestEvent::createStatusLine() {
    if (_event) {
        // Where no icon polls, the times may be long out of date.
        _event->updateData();
    }
    if (!_event || !_event->IsEventValid()) {
        const auto line = makeText(_event ? "Event not NOT Available yet" : "No Have EVENT :(", {.color = BLACK});
        addAnchored(*_panel, line, {centerX(), DeviceAdapt::deAdaptsize(_dHeight) - 140}, HAlign::Center,
                    VAlign::Bottom);
    }
}

void CheatDialogChestEvent::setKeys(int count) {
    if (_event) {
        _event->setKeysCount(count);
    } else {
        // With no event there is nobody to notify, so the count is set and written here.
        saved().goldKeysCount = count;
        appData().write();
    }
}

void CheatDialogChestEvent::completeLevel(int index) {
    // An index without level data is ignored, and nothing is written.
    if (EventLevelData* level = ChestEventData::GetEventLevelDataByIndex(index)) {
        level->SetTimeForLevelVictory();
        saveAndNotify();
    }
}

void CheatDialogChestEvent::saveAndNotify() {
    appData().write();
    if (_event) {
        _event->sendDataChanged();
    }
}

} // namespace pelmora
