/*
 * Talks to the level server: requests go out as form posts, and the XML answers are put into
 * appData and announced by events. Answers come later, when the user may have moved on, so saves
 * and list requests each carry a serial number that is compared on return. State is stored before
 * its event goes out, because listeners read it from appData. A failed save is reported to the
 * user, while a failed load or removal sends no event.
 */
#include "game/devtools/server/DataBaseManager.h"

#include "base/Text.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/GamePlayConfig.h"
#include "game/devtools/EditingLevelData.h"
#include "game/devtools/editor/EditorBigPanel.h"
#include "game/devtools/editor/EditorLocation.h"
#include "game/devtools/server/LevelXml.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Web.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace pelmora {

namespace {

using Form = std::vector<std::pair<std::string_view, std::string>>;

void post(std::string_view type, const Form& form, Web::Handler onAnswer) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : form) {
        // Values are encoded because level XML can hold "&" and "=", which would split the form.
        // Names and the type go in as they are, so they must be plain words.
        fields.push_back(fmt::format("{}={}", name, percentEncode(value)));
    }
    platform().web->send(
        {.method = WebMethod::Post,
         .url = fmt::format("{}/dev/index.php?action=levels&type={}", platform().settings->levelServerUrl, type),
         .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
         .body = fmt::to_string(fmt::join(fields, "&"))},
        std::move(onAnswer));
}

Form signedForm() {
    return {{"userId", appData().personId}, {"deviceId", appData().deviceId}, {"gameId", GamePlayConfig::GAME_ID()}};
}

/// What came back from the server.
class Answer {
public:
    explicit Answer(const WebResponse& response) {
        // The first failure found is kept: no successful response, then a body that is not XML,
        // then a refusal by the server itself. Status 0 stands for no connection.
        if (!response.isSuccess()) {
            _failure = response.status == 0 ? "no connection" : fmt::format("status {}", response.status);
        } else if (!_document.load_buffer(response.body.data(), response.body.size())) {
            _failure = "unreadable answer";
        } else if (attribute("status") == "error") {
            _failure = refusalText(attribute("msg"));
        }
    }

    /// Why the request came to nothing.
    [[nodiscard]] const std::optional<std::string>& failure() const { return _failure; }
    [[nodiscard]] pugi::xml_node root() const { return _document.document_element(); }
    // A missing root or attribute gives an empty string, so callers need no check for null.
    [[nodiscard]] std::string attribute(const char* name) const { return root().attribute(name).value(); }

private:
    static std::string refusalText(const std::string& message) {
        const bool isRespelt = message == "User is undefined!" || message == "Device is undefined!";
        return isRespelt ? replaceAll(message, "undefined", "endefined") : message;
    }

    pugi::xml_document _document;
    std::optional<std::string> _failure;
};

} // namespace

void DataBaseManager::beginLevel(int levelId) {
    appData().levelID = levelId;
    // Makes the answer to an earlier save out of date, so that it cannot put its id on the level
    // that starts here.
    ++_levelSerial;
}

std::string DataBaseManager::traceEditorMatrix() {
    // While a location is open with an editing record, that record is the level. Otherwise it is
    // read from the editor's panel, and without an editor there is nothing to save, so it throws.
    if (loc() != nullptr && appData().editingLevelData) {
        return levelXmlOf(*appData().editingLevelData);
    }
    if (editor() == nullptr) {
        throw std::logic_error("no level is under edit");
    }
    return levelXmlOf(editor()->editorBigPanel->createEditingLevelData());
}

void DataBaseManager::saveLeveltoDB(int levelNum, int levelId) {
    Form form = signedForm();
    form.emplace_back("levelNum", std::to_string(levelNum));
    form.emplace_back("isPrivate", std::to_string(appData().isPrivateLevels));
    form.emplace_back("levelXML", traceEditorMatrix());
    if (levelId != EditingLevelData::NO_ID) {
        form.emplace_back("levelId", std::to_string(levelId));
    }
    // Set only after traceEditorMatrix, which may throw and would otherwise leave the flag on.
    // SavedLevelDialog clears it when it is destroyed.
    appData().savingProcess = true;
    post("save", form,
         weakly(this, [this, serial = _levelSerial](const WebResponse& response) { onSaveAnswer(response, serial); }));
}

void DataBaseManager::onSaveAnswer(const WebResponse& response, int levelSerial) const {
    const Answer answer(response);
    // If a save leaves with serial 4 and another level begins, the serial is 5 when the answer
    // comes. The id is then ignored, but the outcome is still shown.
    if (!answer.failure() && levelSerial == _levelSerial) {
        appData().levelID = parseInt(answer.attribute("levelId"));
    }
    // SavedLevelDialog tells the two cases apart by this prefix. After it comes the reason for the
    // failure or the server's message.
    std::string outcome =
        std::string(answer.failure() ? FAILURE : SUCCESS) + answer.failure().value_or(answer.attribute("msg"));
    // Between two screens nobody would show the toast, whose end allows the next save.
    app().withScreen([outcome = std::move(outcome)](Screen&) { appData().savedLevelEvent.dispatch(outcome); });
}

void DataBaseManager::removeLevelFromDB(int levelId) {
    Form form = signedForm();
    form.emplace_back("levelId", std::to_string(levelId));
    post("removeOne", form, weakly(this, [this](const WebResponse& response) {
             if (!Answer(response).failure()) {
                 onRemoveLevel.dispatch();
             }
         }));
}

void DataBaseManager::loadLevels(int levelId, int pageNum) {
    // Both kinds of list request share the serial, and only the latest is heard. If page 2 is
    // asked for with serial 7 and page 3 with 8, a late answer to 7 is dropped.
    const auto onAnswer = weakly(this, [this, serial = ++_listSerial](const WebResponse& response) {
        if (serial == _listSerial) {
            onListAnswer(response);
        }
    });
    // With an id, one level is fetched and the page number is not used.
    if (levelId != EditingLevelData::NO_ID) {
        post("getOne", {{"levelId", std::to_string(levelId)}}, onAnswer);
        return;
    }
    post("getAll",
         {{"gameId", GamePlayConfig::GAME_ID()},
          {"userId", appData().personId},
          {"isPrivate", std::to_string(appData().isPrivateLevels)},
          {"pageNum", std::to_string(pageNum)}},
         onAnswer);
}

void DataBaseManager::onListAnswer(const WebResponse& response) {
    const Answer answer(response);
    if (!answer.failure()) {
        appData().levelsData = getLevelDataFromXMLEditor(answer.root());
        // This looks at what the server sent, not at the levels kept. If all entries were dropped
        // as unfit, the count is still passed on.
        const bool isEmpty = answer.root().first_child().empty();
        config().levelAreLoadedEvent.dispatch(isEmpty ? std::nullopt : std::optional(answer.attribute("count")));
    }
}

std::vector<LevelData> DataBaseManager::getLevelDataFromXMLEditor(const pugi::xml_node& answer) {
    std::vector<LevelData> levels;
    for (const pugi::xml_node& entry : answer.children("levelVal")) {
        LevelData level = parseLevel(entry.child("level"));
        // A level that does not fit the board is left out, so a page may show fewer levels than
        // the server sent.
        if (level.fitsBoard()) {
            // The id and author stand on the outer entry, not in the level element, so they are
            // added after parsing.
            level.id = parseInt(entry.attribute("levelId").value());
            level.author = entry.attribute("author").value();
            // The editor has no means to show or keep these.
            level.colorItems.reset();
            level.bonusData.clear();
            level.otherTilesData.clear();
            levels.push_back(std::move(level));
        }
    }
    return levels;
}

} // namespace pelmora
