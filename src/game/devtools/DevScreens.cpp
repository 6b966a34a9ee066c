/*
 * Moves between the level editor and a play-test by putting a level's record into the shared app
 * data and then changing the screen, which comes last so that the new screen finds the data in
 * place. A gate blocks each way before anything is changed.
 */
#include "game/devtools/DevScreens.h"

#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/chest/ChestEventSavableData.h"
#include "game/devtools/EditingLevelData.h"
#include "game/devtools/editor/EditorScreen.h"
#include "game/devtools/server/DataBaseManager.h"
#include "game/screens/LevelScreen.h"

namespace pelmora {

namespace {

void setRecord(EditingLevelData record) {
    // The number is read first, because the next line moves the record away.
    appData().levelNum = record.num;
    appData().editingLevelData = std::make_shared<EditingLevelData>(std::move(record));
}

} // namespace

void openNewLevel() {
    if (!app().gate) {
        appData().editingLevelData = nullptr;
        app().dataBaseManager->beginLevel(EditingLevelData::NO_ID);
        app().changeScreen<EditorScreen>();
    }
}

void startPlayTest(EditingLevelData record) {
    if (!app().gate) {
        setRecord(std::move(record));
        appData().arePlayableLevel = false;
        // Keeps an event level launched earlier from marking this run as one.
        appData().chestEventData->isEventLevelLaunched = false;
        app().changeScreen<LevelScreen>();
    }
}

void editListedLevel(const LevelData& level) {
    if (!app().gate) {
        app().dataBaseManager->beginLevel(level.id);
        setRecord(EditingLevelData::fromListed(level));
        app().changeScreen<EditorScreen>(true);
    }
}

void playListedLevel(const LevelData& level) {
    // startPlayTest checks the gate too, but only this check keeps beginLevel from running behind
    // one.
    if (!app().gate) {
        app().dataBaseManager->beginLevel(level.id);
        startPlayTest(EditingLevelData::fromListed(level));
    }
}

} // namespace pelmora
