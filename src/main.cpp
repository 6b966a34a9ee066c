/*
 * Runs the desktop game from command line to exit code. A parse that gives no options ends in
 * success without making a host. A failure kept by the game is thrown here, so it ends like a
 * failed start.
 */
#include "game/app/Main.h"

#include "desktop/DesktopHost.h"
#include "host/DiskStorage.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace pelmora;
    try {
        if (const auto options = CommandLine::parse(argc, argv, "Pelmora, a match-3 game about a cat in love.")) {
            DesktopHost host(*options);
            // Declared after the host, so that it is destroyed first, while the host's parts still
            // exist.
            const auto game = make<Main>(GameOptions{.hasDeveloperOverlay = options->isDeveloper});
            host.run();
            if (game->failure()) {
                throw std::runtime_error(*game->failure());
            }
        }
        return EXIT_SUCCESS;
    } catch (const FolderInUse& error) {
        // Started from the desktop's menu, the game has nobody reading its standard error.
        std::cerr << "pelmora: " << error.what() << '\n';
        Window::showError(std::string("Pelmora is already running: ") + error.what() + ".");
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "pelmora: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
