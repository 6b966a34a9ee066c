#pragma once

#include "game/screens/Screen.h"
#include "game/screens/ScreenNames.h"

namespace pelmora {

/// Hosts the level editor.
class EditorScreen : public Screen {
public:
    /// With the flag it opens the listed level of `appData().levelID`.
    explicit EditorScreen(bool isExistEditLevel = false)
        : Screen(ScreenNames::LEVEL_EDITOR), _isExistEditLevel(isExistEditLevel) {}

    void add() override;
    void step() override;
    void destroy() override;

private:
    const bool _isExistEditLevel;
    bool _hasEditor = false;
};

} // namespace pelmora
