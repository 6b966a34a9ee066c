/*
 * Fits the root to the surface, then hands it to the application.
 */
#include "game/app/startup/Game.h"

#include "game/app/Application.h"
#include "game/app/Main.h"

namespace pelmora {

void Game::launchApp() {
    setScale(Main::scaleX, Main::scaleY);
    Application::instance().initialize(shared(this));
}

} // namespace pelmora
