/*
 * Puts the start-up picture on the gate layer, loads the shared files behind it and hands the
 * results to the application's fields. `unpack` runs inside `PackLoader::onLoaded`, so whatever it
 * throws ends the start with a message and `loadedEvent` is not sent. The results stay reachable
 * through the application after this loader is gone, except for the localization document, which
 * the loader itself owns.
 */
#include "game/app/startup/CommonLoad.h"

#include "display/Display.h"
#include "display/Image.h"
#include "display/Texture.h"
#include "display/text/BitmapFont.h"
#include "framework/text/TextUtil.h"
#include "game/app/AppLayers.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/app/View.h"

#include <pugixml.hpp>

namespace pelmora {

namespace {

constexpr const char* LOCALIZATION = "assets/localization.xml";
constexpr const char* MAIN_LIBRARY = "assets/library.json";
constexpr const char* GATE_LIBRARY = "assets/loadingLib.json";
constexpr const char* REQUENA_PRO_XML = "assets/fonts/RequenaPro.xml";
constexpr const char* COMMON_ATLAS = "/common/common.xml";

} // namespace

std::vector<std::string> CommonLoad::files() {
    return {LOCALIZATION, inAssetSet("/common"), inAssetSet("/back.jpg"), inAssetSet("/loading"),
            MAIN_LIBRARY, GATE_LIBRARY,          REQUENA_PRO_XML};
}

void CommonLoad::build() {
    _startUpImage = Main::instance().takeStartUpJPG();
    if (_startUpImage) {
        // Width and height are set separately, so the picture fills the stage whatever its own
        // proportions are.
        _startUpImage->setWidth(Main::stageWidth);
        _startUpImage->setHeight(Main::stageHeight);
        appLayers().gate->addChild(_startUpImage);
    }
    load(files(), [this] { unpack(); });
    app().commonAssets = _manager;
}

void CommonLoad::unpack() {
    const std::string& texts = textAt(LOCALIZATION);
    _localization = std::make_shared<pugi::xml_document>();
    // pugixml parses a copy of the buffer here, so the document does not depend on the text that
    // the asset manager holds.
    if (const auto result = _localization->load_buffer(texts.data(), texts.size()); !result) {
        reject(LOCALIZATION, result.description());
    }
    // The atlases come before the font and the libraries, because the font's picture lies in the
    // common atlas and each library is built on an atlas.
    app().commonAtlas = atlasAt(inAssetSet(COMMON_ATLAS));
    app().bgTexture = textureAt(inAssetSet("/back.jpg"));
    app().gateAtlas = atlasAt(inAssetSet("/loading/loading.xml"));
    registerFont();
    app().animLib = libraryAt(MAIN_LIBRARY, app().commonAtlas);
    app().animGate = libraryAt(GATE_LIBRARY, app().gateAtlas);
}

void CommonLoad::registerFont() const {
    const std::string& description = textAt(REQUENA_PRO_XML);
    const auto glyphs = commonAtlas()->getTexture(TextGetter::mainType);
    if (!glyphs) {
        reject(inAssetSet(COMMON_ATLAS), "it lacks the font's picture");
    }
    // An error in the description is thrown again through `reject`, so that the message names the
    // font file.
    try {
        // The description is that of the larger asset set.
        app().textCompositor = std::make_shared<BitmapFont>(glyphs, description, DeviceAdapt::multiply());
    } catch (const std::exception& error) {
        reject(REQUENA_PRO_XML, error.what());
    }
    display().registerFont(std::string(TextGetter::mainType), app().textCompositor);
}

void CommonLoad::remove() {
    View::freeImageObject(std::exchange(_startUpImage, nullptr));
}

} // namespace pelmora
