/*
 * Gives the game short functions for reaching the application's parts. Those that return a part by
 * reference dereference the application's pointer to it, so they may be called only once that part
 * exists.
 */
#include "game/app/GameContext.h"

#include "game/app/Application.h"
#include "game/devtools/editor/EditorLocation.h"
#include "game/ui/Language.h"

namespace pelmora {

Application& app() {
    return Application::instance();
}

AppData& appData() {
    return *app().data;
}

AppLayers& appLayers() {
    return *app().layers;
}

BonusesBank& bonusesBank() {
    return *app().bonusesBank;
}

CloudManager& cloudManager() {
    return *app().cloudManager;
}

GamePlayConfig& config() {
    return *app().gamePlayConfig;
}

// This refers to the application's own pointer, so it follows a change of atlas; copy it to hold
// on to the present one.
const std::shared_ptr<TextureAtlas>& commonAtlas() {
    return app().commonAtlas;
}

AssetManager& commonAssets() {
    return *app().commonAssets;
}

AssetManager& assets() {
    return *app().assets;
}

std::string getText(std::string_view key, std::string_view /*innerTxt*/) {
    return Language::getText(key);
}

EditorLocation* editor() {
    return EditorLocation::instance();
}

} // namespace pelmora
