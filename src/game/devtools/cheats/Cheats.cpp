/*
 * Runs the developer menu and its keyboard shortcuts. The view listens for keys from the moment it
 * is built, but the corner button, and with it the menu, comes only after the common assets are
 * loaded. Opening builds a fresh sprite with three panels, whose events come back here to close
 * the menu or reload the screen. Closing destroys the panels and the sprite but keeps the middle
 * panel for the shortcuts.
 */
#include "game/devtools/cheats/Cheats.h"

#include "game/app/AppData.h"
#include "game/app/AppLayers.h"
#include "game/app/Main.h"
#include "game/devtools/DevWidgets.h"
#include "game/devtools/cheats/CheatPanels.h"
#include "game/devtools/cheats/FrameStats.h"
#include "game/devtools/cheats/OpenDialog.h"
#include "game/screens/LevelScreen.h"
#include "game/screens/MainMenu.h"
#include "game/screens/map/LevelPack.h"
#include "game/ui/buttons/ButtonUtil.h"
#include "platform/Dates.h"
#include "platform/Input.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

std::string statusLine() {
    const AppData& data = appData();
    // Empty ids are replaced by a readable note, and a build date of 0 leaves its place blank.
    return fmt::format(" PID: {}; DevId: {}   {}", data.playerId.empty() ? "no player ID" : data.playerId,
                       data.deviceId.empty() ? " no have dev id" : data.deviceId,
                       app().buildDate != 0 ? formatIsoLocal(app().buildDate) : "");
}

} // namespace

void Cheats::build() {
    View::build();
    createContent(appLayers().cheat);
    platform().input->keyDownEvent.addListener(this, &Cheats::onKeyDown);
}

void Cheats::onCommonLoaded() {
    _cornerButton = content->addChild(ButtonUtil::createHitArea({0, 0, 140, 140}, {this, &Cheats::toggleMenu}));
    _cornerButton->setName("cheats");
}

// Has no effect before the button exists. It hides the button alone, so the keys keep working.
void Cheats::setEnabled(bool isEnabled) {
    if (_cornerButton) {
        _cornerButton->setVisible(isEnabled);
    }
}

void Cheats::onKeyDown(Input* /*input*/, const std::string& key) {
    // Before the common assets there is nothing to draw a menu with.
    if (key == CODE_CTRL && _cornerButton) {
        // Comes before the level test, so the menu can also be toggled away from a board.
        toggleMenu();
    } else if (loc() == nullptr) {
        return;
    } else if (key == CODE_R) {
        updateScreen();
    } else if (key == CODE_V && _middlePanel) {
        // The panel exists once the menu has been opened for the first time; until then this key
        // and the next do nothing.
        _middlePanel->winLevel();
    } else if (key == CODE_L && _middlePanel) {
        _middlePanel->loseLevel();
    }
}

void Cheats::updateScreen() {
    // Changing to the screen that already shows is what reloads it. On other screens nothing
    // happens.
    if (isOnScreen<LevelScreen>()) {
        app().changeScreen<LevelScreen>();
    } else if (isOnScreen<MainMenu>()) {
        app().changeScreen<MainMenu>();
    } else if (isOnScreen<LevelPack>()) {
        app().changeScreen<LevelPack>();
    }
}

void Cheats::toggleMenu() {
    if (_menu) {
        closeMenu();
    } else {
        openMenu();
    }
}

void Cheats::openMenu() {
    _menu = make<Sprite>();
    // Index 0 puts the menu beneath the corner button, which can then still be pressed to close
    // it.
    content->addChildAt(_menu, 0);
    // Added before the container, so it lies below the panels and catches the touches that miss
    // them.
    addStageButton(*_menu, 0, {this, &Cheats::closeMenu});

    const auto container = _menu->addChild(make<Sprite>());
    _middlePanel = make<MiddleCheatsPanel>(container);
    _panels = {make<LeftCheatsPanel>(container), _middlePanel, make<RightCheatsPanel>(container)};
    for (const auto& panel : _panels) {
        panel->HideEvent.addListener(this, &Cheats::closeMenu);
        panel->UpdateScreenEvent.addListener(&Cheats::updateScreen);
    }
    addText(*container, statusLine(), {DESIGN_WIDTH / 2, stageSize().y - 60},
            {.size = 44, .align = HAlign::Center, .maxWidth = DESIGN_WIDTH - 40});
    // Squeezes the menu into the height left above the bottom ad: an ad a tenth of the stage high
    // gives a scale of 0.9.
    container->setScaleY((Main::stageHeight - app().bottomAdHeight()) / Main::stageHeight);
}

void Cheats::closeMenu() {
    // The list is emptied before the first panel is destroyed, so a nested call finds no panels
    // left. On a closed menu the loop has nothing to do.
    for (const auto& panel : std::exchange(_panels, {})) {
        panel->destroy();
    }
    freeImageObject(std::exchange(_menu, nullptr));
}

void Cheats::toggleFrameStats() {
    if (_frameStats) {
        std::exchange(_frameStats, nullptr)->destroy();
    } else {
        _frameStats = make<FrameStats>();
    }
}

void Cheats::destroy() {
    // Stops the keys first, so none can open the menu again during the teardown.
    platform().input->keyDownEvent.removeListeners(this);
    closeMenu();
    freeViewObject(std::exchange(_frameStats, nullptr));
    View::destroy();
}

} // namespace pelmora
