#pragma once

namespace pelmora {

/// The names of the screens, by which their asset packs are chosen.
struct ScreenNames {
    static constexpr const char* LEVELS_LIST = "levels";
    static constexpr const char* LEVEL_EDITOR = "levelEditor";
    static constexpr const char* LEVEL_MAP = "levelPack";
    static constexpr const char* LEVEL_SCREEN = "levelScreen";
    static constexpr const char* MAIN_MENU = "mainMenu";
    static constexpr const char* STORY_SCREEN = "storyScreen";
};

} // namespace pelmora
