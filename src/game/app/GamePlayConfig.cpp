/*
 * Fills the playable level list from XML in slices, so that a long file does not hold up a single
 * frame. `createLevelDataFromXML` chooses a download or the built-in file, `decode` starts the
 * work, `decodeStep` schedules itself until no element is left, and `finish` publishes the list. A
 * download that turns out incomplete leads back to the built-in file. `_decoding` both holds the
 * progress and shows that a decode is running.
 */
#include "game/app/GamePlayConfig.h"

#include "display/Display.h"
#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/devtools/server/DataBaseManager.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "services/OVMobileUtils.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace pelmora {

namespace {

// With 1000 levels the steps take 400, 400 and 200: the first runs at once, the others after a
// delay of 0.1 s each.
constexpr int DECODING_STEP = 400;
constexpr double DECODING_DELAY_SEC = 0.1;

const Settings& settings() {
    return *platform().settings;
}

bool isComplete(const std::vector<LevelData>& levels) {
    // Extra levels are accepted, but too few, or a single one that does not fit, reject the whole
    // list.
    return levels.size() >= AppData::LEVEL_COUNT && std::ranges::all_of(levels, &LevelData::fitsBoard);
}

} // namespace

/// A decode under way. Dropping it abandons the decode.
struct GamePlayConfig::Decoding {
    // Held here because `next` is only a handle into the tree that the document owns.
    std::shared_ptr<const pugi::xml_document> document;
    pugi::xml_node next;
    bool isBuiltIn = false;
    std::vector<LevelData> levels;
};

std::string GamePlayConfig::GAME_ID() {
    return settings().levelServerGameId;
}

std::string GamePlayConfig::APP_KEY_DEV() {
    return settings().devCloudAppId;
}

std::string GamePlayConfig::DEV_API_URL() {
    return settings().devCloudUrl;
}

std::string GamePlayConfig::APP_KEY_PRO() {
    return settings().cloudAppId;
}

std::string GamePlayConfig::API_URL() {
    return settings().cloudUrl;
}

std::string GamePlayConfig::FACEBOOK_GAME_ID_DEV() {
    return settings().devSocialAppId;
}

std::string GamePlayConfig::FACEBOOK_GAME_ID_PRO() {
    return settings().socialAppId;
}

std::string GamePlayConfig::PARSE_APP_IDENTIFIER() {
    return Main::CONFIG().googleid;
}

std::string GamePlayConfig::FACEBOOK_POST_URL() {
    return fmt::format("{}/{}?pid=FacebookShare", settings().attributionClickUrl, PARSE_APP_IDENTIFIER());
}

void GamePlayConfig::createLevelDataFromXML() {
    // Before the first list is in, a call always goes on; afterwards only an updated download is
    // worth another decode.
    if (_cachedLevelsLoaded && !OVMobileUtils::updatedLevelsAvailable()) {
        return;
    }
    if (auto downloaded = OVMobileUtils::getLevelsXML()) {
        decode(std::move(downloaded), false);
    } else if (!_cachedLevelsLoaded && !_decoding) {
        // Reached only with no list loaded and no decode running, so repeated calls do not start
        // the built-in file over again.
        decodeBuiltIn();
    }
}

void GamePlayConfig::decodeBuiltIn() {
    const auto text = platform().storage->application().read(LEVELS_XML);
    auto document = std::make_shared<pugi::xml_document>();
    // A file without any `level` element counts as damaged too, since the built-in list is
    // published without a check for completeness.
    if (!text || !document->load_buffer(text->data(), text->size()) || !document->document_element().child("level")) {
        Main::instance().fail(fmt::format("{} is missing or damaged", LEVELS_XML));
        return;
    }
    decode(std::move(document), true);
}

void GamePlayConfig::decode(std::shared_ptr<const pugi::xml_document> document, bool isBuiltIn) {
    const pugi::xml_node first = document->document_element().child("level");
    // `first` stays valid, as the move passes on ownership of the same document. Assigning
    // `_decoding` drops a decode under way, and its scheduled step then finds its weak pointer
    // expired.
    _decoding = std::make_shared<Decoding>(Decoding{std::move(document), first, isBuiltIn});
    decodeStep();
}

void GamePlayConfig::decodeStep() {
    Decoding& decoding = *_decoding;
    for (int count = 0; count < DECODING_STEP && decoding.next; ++count) {
        decoding.levels.push_back(parseLevel(decoding.next));
        decoding.next = decoding.next.next_sibling("level");
    }
    if (decoding.next) {
        // The weak pointer stands for this one decode. Testing `_decoding` for null would not do,
        // for a newer decode would then be advanced by the old one's step as well.
        const auto goOn = [this, running = std::weak_ptr(_decoding)] {
            if (!running.expired()) {
                decodeStep();
            }
        };
        globalClock().delayCall(DECODING_DELAY_SEC, weakly(this, goOn));
    } else if (decoding.isBuiltIn || isComplete(decoding.levels)) {
        finish();
    } else {
        // This can replace `_decoding` and so destroy what `decoding` refers to, as `finish` does.
        // Nothing after either call may use the reference.
        decodeBuiltIn();
    }
}

void GamePlayConfig::finish() {
    appData().playableLevelsData = std::move(_decoding->levels);
    _decoding = nullptr;
    // The flag is set before the event goes out, so a listener that calls `createLevelDataFromXML`
    // finds the list loaded. Later lists replace the first one without an event.
    if (!std::exchange(_cachedLevelsLoaded, true)) {
        onLevelsXmlDecodedEvent.dispatch();
    }
}

void GamePlayConfig::loadLevelsFromDB(int levelId, int pageNum) {
    app().dataBaseManager->loadLevels(levelId, pageNum);
}

} // namespace pelmora
