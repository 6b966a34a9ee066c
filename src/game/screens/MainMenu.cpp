#include "game/screens/MainMenu.h"

#include "framework/sound/MusicManager.h"
#include "game/app/Application.h"

namespace pelmora {

void MainMenu::add() {
    Screen::add();
    createBackGround();
    app().mus->playLoop(Sound::MenuS);
    // TODO
}

} // namespace pelmora
