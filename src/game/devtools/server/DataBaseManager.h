#pragma once

#include "game/app/Controller.h"

#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace pelmora {

struct LevelData;
struct WebResponse;

/// The client of the developer level server, which takes forms and answers in XML.
class DataBaseManager : public Controller {
public:
    /// How the outcome of a save begins.
    static constexpr std::string_view SUCCESS = "success: ";
    static constexpr std::string_view FAILURE = "error: ";

    /// The server has removed a level.
    EventSender<DataBaseManager> onRemoveLevel{this};

    /// Turns to another level: `appData().levelID` takes its id, which no earlier save's answer can change any more.
    void beginLevel(int levelId);

    /// Saves the level under edit; without an id, as a new one. Every outcome arrives as `appData().savedLevelEvent`.
    void saveLeveltoDB(int levelNum, int levelId = -1);
    void removeLevelFromDB(int levelId);

    /// Asks for a page, from 1, or with an id for that level. The answer to the latest request, and no other, fills
    /// `appData().levelsData` and sends `config().levelAreLoadedEvent`.
    void loadLevels(int levelId, int pageNum);

    /// The level on the board or else in the editor, as an element of the levels file.
    static std::string traceEditorMatrix();

    /// The usable levels of a list answer.
    static std::vector<LevelData> getLevelDataFromXMLEditor(const pugi::xml_node& answer);

private:
    void onSaveAnswer(const WebResponse& response, int levelSerial) const;
    static void onListAnswer(const WebResponse& response);

    int _levelSerial = 0;
    int _listSerial = 0;
};

} // namespace pelmora
