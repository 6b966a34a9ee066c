/*
 * Feeds data from outside into the game, one function for each kind, found by name through
 * entryNamed(). Saves, config, cloud and level server answers each take the next Sitting, which is
 * given its data before a screen starts, and then run the game for a moment. Levels are played by
 * a bot on a kept LevelRunner; libraries and archives are shown on the one Theatre. Input that a
 * parser refuses ends the entry quietly, while errors that nobody caught are thrown.
 */
#include "fuzz/Entries.h"

#include "animation/archive/LibraryLoader.h"
#include "animation/library/LibraryKapra.h"
#include "animation/library/LibraryLoaderSeparetly.h"
#include "animation/movie/Timeline.h"
#include "bot/LevelRunner.h"
#include "display/Display.h"
#include "display/Texture.h"
#include "framework/device/DeviceAdapt.h"
#include "fuzz/Sitting.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/startup/ExternalConfigPraser.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbManager.h"
#include "game/cloud/Parse.h"
#include "game/devtools/EditingLevelData.h"
#include "game/devtools/list/Levels.h"
#include "game/devtools/server/DataBaseManager.h"
#include "game/dialogs/shop/DiamondSpend.h"
#include "game/screens/map/LevelPack.h"
#include "host/FileStore.h"
#include "platform/Platform.h"
#include "services/OVPurchases.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <array>

namespace pelmora {

namespace {

constexpr Milliseconds THREE_DAYS = 3 * 86'400'000;

/// Seconds enough for a few requests in a row.
constexpr double MOMENT = 0.15;

/// Each line holds the name of a store and its file.
void feedStores(std::string_view input) {
    Sitting& sitting = Sitting::next();
    for (const auto& [name, content] : namedLines(input)) {
        MemoryFolder folder;
        // The content goes through a file in memory, so it is parsed by FileStore just as a file
        // in a folder would be. What comes out is copied key by key into the sitting's storage,
        // before the screen starts and can read it.
        folder.files[name + ".json"] = content;
        const FileStore loaded(folder, name);
        for (const auto& [key, value] : loaded.data()) {
            sitting.storage().openStore(name).set(key, value);
        }
    }
    sitting.startOn<LevelPack>();
    appData().initialize();
    OVPurchases::purchaseProduct("pm_pack1");
    sitting.run(MOMENT);
    sitting.comeBackAfter(THREE_DAYS);
}

/// The first level that the game would accept is played for some moves.
void feedLevels(std::string_view input) {
    constexpr int MOVES = 3;
    pugi::xml_document document;
    // Text that is not well-formed XML is refused here and is no error.
    if (!document.load_buffer(input.data(), input.size())) {
        return;
    }
    // Only the first level element right below the root is taken. If there is none, pugixml gives
    // an empty node and no exception, so fitsBoard() is what decides whether to go on.
    const LevelData level = parseLevel(document.document_element().child("level"));
    if (!level.fitsBoard()) {
        return;
    }
    // Made for the first level that fits and kept for later inputs.
    static LevelRunner runner;
    runner.start(level, 1);
    // The autoplay command draws this number at random; here it is fixed, so that it does not
    // differ from one input to the next.
    Bot bot(runner.host(), 1);
    // Stops after three moves, or sooner when playMove() returns an outcome. The paint runs the
    // drawing code on the board after each move that did not end the play.
    for (int move = 0; move < MOVES && !bot.playMove(); ++move) {
        display().paint();
    }
    throwIfUncaught();
}

/// A host without a game, on which libraries are loaded and shown.
struct Theatre {
    HeadlessHost host;

    // The host is a member and so is complete before this body runs.
    Theatre() { DeviceAdapt::setScaleFactor(4); }

    /// A host costs far more to make than a library.
    static Theatre& instance() {
        static Theatre theatre;
        return theatre;
    }

    void showAll(LibraryKapra& library) {
        for (const auto& symbols : {library.movieSymbols(), library.staticMovieSymbols(), library.imageSymbols()}) {
            for (const std::string& symbol : symbols) {
                show(library, symbol);
            }
        }
        library.dispose();
        // A frame after the library is disposed of, so that an error which comes up only then is
        // also seen by the check below.
        host.runFrames(1);
        throwIfUncaught();
    }

    static void show(LibraryKapra& library, const std::string& symbol) {
        std::shared_ptr<DisplayObject> shown;
        try {
            // Making and adding the object are the only steps inside the try. An exception later,
            // while the movie plays or is painted, is meant to leave the entry as an error.
            shown = display().stage().addChild(library.createDisplayObject(symbol));
        } catch (const std::exception&) {
            return; // It shows a symbol that the library lacks.
        }
        if (auto* movie = dynamic_cast<Timeline*>(shown.get())) {
            // Steps of different lengths, up to 3 s at once, with a paint after each, so that both
            // small advances and long jumps are drawn.
            for (const double seconds : {FRAME_TIME, 0.05, 0.1, 3.0}) {
                movie->advanceTime(seconds);
                display().paint();
            }
        }
        // Taken off the stage before the next symbol comes, so each one is shown by itself.
        shown->removeFromParent();
        shown->dispose();
    }
};

void feedLibrary(std::string_view input) {
    constexpr int SIDE = 8;
    // Fetched first, because its host has to exist before platform().graphics is used below.
    Theatre& theatre = Theatre::instance();
    const auto atlas = std::make_shared<TextureAtlas>(std::make_shared<Texture>(
        platform().graphics->createPicture({SIDE, SIDE, std::vector<std::uint8_t>(SIDE * SIDE * 4, 255)})));
    // The picture is 8 by 8 pixels of four bytes, 256 bytes in all. This one region covers it
    // whole and is the only name the atlas knows.
    atlas->addRegion("dot", {0, 0, SIDE, SIDE});
    std::shared_ptr<LibraryKapra> library;
    try {
        library = LibraryLoaderSeparetly::loadLibraryText(input, atlas);
    } catch (const std::exception&) {
        return;
    }
    theatre.showAll(*library);
}

void feedArchive(std::string_view input) {
    Theatre& theatre = Theatre::instance();
    const auto loader = make<LibraryLoader>();
    const auto load = loader->loadBytes(std::string(input));
    // A load that fails is a refusal and is let pass below, but one that is not complete within a
    // second counts as an error.
    if (!theatre.host.runUntil([&] { return load->isComplete(); }, 1)) {
        throw std::runtime_error("the load never ends");
    }
    if (!load->isFailure()) {
        // The cast gives a shared_ptr of its own, which keeps the library alive until showAll()
        // returns.
        theatre.showAll(*std::any_cast<std::shared_ptr<LibraryKapra>>(load->result()));
    }
}

/// Each line holds a part of an address, and the answer to the requests that have it; so too in the next two.
void feedConfig(std::string_view input) {
    Sitting& sitting = Sitting::next();
    // The answers must be in place before the screen starts, so that requests made during the
    // start get them too.
    sitting.answerWith(input);
    sitting.startOn<LevelPack>();
    Parse::RequestConfig(&ExternalConfigPraser::parseConfig, [](const std::string&) {});
    sitting.run(MOMENT);
    sitting.comeBackAfter(THREE_DAYS);
}

void feedCloud(std::string_view input) {
    Sitting& sitting = Sitting::next();
    sitting.answerWith(input);
    sitting.startOn<LevelPack>();
    app().fbManager->connectFacebook();
    // Gives the login 0.3 s to be answered before the purchase, the spending and the sync are
    // begun, which then run side by side.
    sitting.run(2 * MOMENT);
    OVPurchases::purchaseProduct("pm_pack1");
    DiamondSpend{.price = 9, .deliver = [] {}, .onEnd = [] {}}.start();
    cloudManager().sync();
    sitting.run(2 * MOMENT);
}

void feedLevelServer(std::string_view input) {
    Sitting& sitting = Sitting::next();
    sitting.answerWith(input);
    sitting.startOn<Levels>({.hasDeveloperOverlay = true});
    // Both requests are made before time moves on, so they are under way together.
    app().dataBaseManager->loadLevels(EditingLevelData::NO_ID, 1);
    app().dataBaseManager->removeLevelFromDB(1);
    sitting.run(MOMENT);
}

// Constant data that lives as long as the program, so entryNamed() can hand out references into
// it.
constexpr auto ENTRIES = std::to_array<Entry>({
    {"stores", &feedStores},
    {"levels", &feedLevels},
    {"library", &feedLibrary},
    {"archive", &feedArchive},
    {"config", &feedConfig},
    {"cloud", &feedCloud},
    {"level-server", &feedLevelServer},
});

} // namespace

const Entry& entryNamed(std::string_view name) {
    const auto entry = std::ranges::find(ENTRIES, name, &Entry::name);
    if (entry == ENTRIES.end()) {
        throw std::runtime_error(fmt::format("there is no entry '{}'", name));
    }
    return *entry;
}

} // namespace pelmora
