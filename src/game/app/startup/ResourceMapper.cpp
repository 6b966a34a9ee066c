/*
 * Looks up a screen's assets in a constant table. The row carries pointers to members of
 * `Application`, so `ResourceManager` can store what it loaded without knowing the screens.
 */
#include "game/app/startup/ResourceMapper.h"

#include "game/app/Application.h"
#include "game/screens/ScreenNames.h"

#include <algorithm>
#include <array>

namespace pelmora {

namespace {

// Trailing fields that a row omits stay null: the story has no atlas field to fill, and the editor
// rows load no library. A row with a library field also needs a library path, because
// `ResourceManager::unpack` uses the two together.
constexpr auto PACKS = std::to_array<ScreenPack>({
    {ScreenNames::MAIN_MENU, "/menu", ResourceMapper::MENU, "assets/mainMenu/library.json", &Application::animMainMenu,
     &Application::mainMenuAtlas},
    {ScreenNames::LEVEL_MAP, "/levelpack", ResourceMapper::LEVEL_MAP, "assets/levelPackLib.json",
     &Application::animLevelPack, &Application::levelPackAtlas},
    {ScreenNames::STORY_SCREEN, "/story", ResourceMapper::STORY, "assets/historyLib.json", &Application::animStory},
    {ScreenNames::LEVEL_EDITOR, "/editor", ResourceMapper::EDITOR},
    {ScreenNames::LEVELS_LIST, "/editor", ResourceMapper::EDITOR},
});

} // namespace

const ScreenPack* ResourceMapper::packOf(std::string_view screenName) {
    const auto pack = std::ranges::find(PACKS, screenName, &ScreenPack::screenName);
    // The table has static lifetime, so callers may keep this pointer.
    return pack == PACKS.end() ? nullptr : &*pack;
}

std::optional<std::string> ResourceMapper::getPathByClassRef(std::string_view screenName) {
    const ScreenPack* pack = packOf(screenName);
    return pack != nullptr ? std::optional<std::string>(pack->folder) : std::nullopt;
}

std::optional<std::string> ResourceMapper::getAtlasName(std::string_view screenName) {
    const ScreenPack* pack = packOf(screenName);
    return pack != nullptr ? std::optional<std::string>(pack->atlasName) : std::nullopt;
}

} // namespace pelmora
