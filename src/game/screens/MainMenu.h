#pragma once

#include "game/screens/Screen.h"

namespace pelmora {

/// The title scene, from which Play leads to the story or to the level map.
class MainMenu : public Screen {
public:
    MainMenu() : Screen(ScreenNames::MAIN_MENU) {}

    void add() override;
    void destroy() override;

private:
    void createScene();
    void createPlayButton();
    void inviteToConnect();

    void onAcceptedPP();
    void onFbConnected();
    void onFriendsLoaded();

    static void onPlayGameTouched();
    static void onShowStory();

    std::shared_ptr<TouchButton> _playBtn;
    std::weak_ptr<Dialog> _fbDialog;
};

} // namespace pelmora
