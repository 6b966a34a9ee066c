#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

class Application;
class LibraryKapra;
class TextureAtlas;

/// The assets of one screen, and the fields of the application that receive them.
struct ScreenPack {
    std::string_view screenName;
    const char* folder;
    const char* atlasName;
    const char* libraryPath = nullptr;
    std::shared_ptr<LibraryKapra> Application::*library = nullptr;
    std::shared_ptr<TextureAtlas> Application::*atlas = nullptr;
};

/// The table from screen names to asset packs.
class ResourceMapper {
public:
    static constexpr const char* LEVEL_MAP = "levelpack";
    static constexpr const char* MENU = "menu";
    static constexpr const char* STORY = "story";
    static constexpr const char* EDITOR = "editor";

    // Each gives nothing for a screen that draws from the common assets alone.
    static const ScreenPack* packOf(std::string_view screenName);
    static std::optional<std::string> getPathByClassRef(std::string_view screenName);
    static std::optional<std::string> getAtlasName(std::string_view screenName);
};

} // namespace pelmora
