#pragma once

#include "game/app/View.h"

namespace pelmora {

class CheatView;
class Input;
class MiddleCheatsPanel;

/// The door to the developer tools: an invisible corner button, or Ctrl, opens a menu over whatever shows.
/// On a board, R restarts the level, V wins it and L loses it.
class Cheats : public View {
public:
    static constexpr const char* CODE_CTRL = "ctrl";
    static constexpr const char* CODE_R = "r";
    static constexpr const char* CODE_V = "v";
    static constexpr const char* CODE_L = "l";
    static inline bool showHurryUpForTesting = false;

    void onCommonLoaded();
    /// Shows or hides the corner button.
    void setEnabled(bool isEnabled);

    /// Shows or hides the frame rate and the number of draw calls.
    void toggleFrameStats();

    /// Reloads the level, the main menu or the map.
    static void updateScreen();

    void destroy() override;

protected:
    void build() override;

private:
    void onKeyDown(Input* input, const std::string& key);
    void toggleMenu();
    void openMenu();
    void closeMenu();

    std::shared_ptr<TouchButton> _cornerButton;
    std::shared_ptr<Sprite> _menu; ///< Null while it is closed.
    std::vector<std::shared_ptr<CheatView>> _panels;
    std::shared_ptr<MiddleCheatsPanel> _middlePanel; ///< Outlives the menu, for the keys.
    std::shared_ptr<View> _frameStats;
};

} // namespace pelmora
