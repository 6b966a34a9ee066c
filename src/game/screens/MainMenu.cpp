/*
 * Builds the title scene and decides what meets the player there. `add` draws the scene and its
 * buttons, then hooks up Facebook once the PP is accepted, and finally opens either the update
 * notice or, now and then, the invitation to connect. The handlers lead on to the story or the
 * level map, or react to a connection and to loaded friends. `destroy` unhooks the menu from the
 * senders that live on without it.
 */
#include "game/screens/MainMenu.h"

#include "animation/movie/Movie.h"
#include "framework/sound/MusicManager.h"
#include "game/app/AppData.h"
#include "game/app/GamePlayConfig.h"
#include "game/chest/SpecialEventsManager.h"
#include "game/cloud/AppleSignInManager.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbManager.h"
#include "game/dialogs/friends/BeatenDialog.h"
#include "game/dialogs/friends/FacebookDialog.h"
#include "game/dialogs/notices/UpdateDialog.h"
#include "game/screens/StoryScreen.h"
#include "game/screens/map/LevelPack.h"
#include "game/ui/Language.h"
#include "game/ui/SocialLogin.h"
#include "game/ui/StageEdges.h"
#include "services/OVMobileUtils.h"

namespace pelmora {
namespace {

constexpr double GROUND_SHARE = 0.95; // Of the stage's height.
constexpr double BUTTON_INSET = 250;

} // namespace

void MainMenu::add() {
    Screen::add();
    if (app().eventsManager) {
        app().eventsManager->refreshData();
    }

    createScene();
    createPlayButton();
    addAnchored(*content, ButtonUtil::createButton("btn_redBg", "IconStory", {}, &onShowStory),
                {DESIGN_WIDTH - BUTTON_INSET, safeBottom() - BUTTON_INSET});
    appData().languageIsChangedEvent.addListener(this, &MainMenu::createPlayButton);

    Main::acceptedPPEvent().addListener(this, &MainMenu::onAcceptedPP);
    // Acceptance may have been given before this menu opened, so that case is handled here, while
    // the listener covers acceptance given while the menu is up.
    if (OVMobileUtils::isPPAccepted()) {
        onAcceptedPP();
    }
    app().mus->playLoop(Sound::MenuS);

    // The update notice goes first: on such a visit the invitation is not considered and its
    // counter stands still.
    if (UpdateDialog::isDue()) {
        openDialog<UpdateDialog>(Main::newVersionNum, Main::isUpdateForced);
    } else {
        inviteToConnect();
    }
}

void MainMenu::createScene() {
    // Each piece is drawn with its origin in the corner of the stage that it belongs to.
    const auto& library = app().animMainMenu;
    const Point bottomRight{DESIGN_WIDTH, stageBottom()};
    addBackdrop(*content, "back_el2", app().mainMenuAtlas);
    addStaticMovie(*content, "bg_el_city", bottomRight, library);
    addLoopMovie(*content, "el_tree", {DESIGN_WIDTH, 0}, library);

    const auto ground = addLoopMovie(*content, "ground_group", {0, stageBottom()}, library);
    const double scale = GROUND_SHARE * Main::stageHeight / ground->height();
    // The height follows `scale`, but the width is stretched further if the ground would not span
    // the stage. On a stage of 600 by 1000, a ground of 300 by 500 gets a scale of 1.9 and would
    // be 570 wide, so its horizontal scale becomes 600 / 300 = 2.
    ground->setScale(std::max(scale, Main::stageWidth / ground->width()), scale);
    addLoopMovie(*content, "CatGrass", bottomRight, library)->setScale(scale);

    addLoopMovie(*content, "nameMc", {DESIGN_WIDTH / 2 + 100, safeTop() + 380}, library)->setScale(0.79);
}

void MainMenu::createPlayButton() {
    // A change of language runs this again: the old button is freed and a new one is made with the
    // label in the new language.
    freeTouchButton(_playBtn);
    _playBtn = addAnchored(*content, ButtonUtil::createGreenButton(getText(Language::txt_play), {}, &onPlayGameTouched),
                           {DESIGN_WIDTH / 2, safeBottom() - BUTTON_INSET});
    _playBtn->setScale(1.292);
    addLiveContent(_playBtn);
}

void MainMenu::inviteToConnect() {
    AppData& data = appData();
    if (data.isFacebookConnected || !data.canShowFbDialog || data.wasFbLoaded || app().appleSignIn->isSignedIn()) {
        return;
    }
    // Counts eligible visits down to 1, shows the dialog there and starts over. With a frequency
    // of 3, the visits after a dialog find 3, 2 and 1, so the third one shows it again. A counter
    // of 0 or less stays put and shows nothing.
    if (data.fbCounter == 1) {
        _fbDialog = openDialog<FacebookDialog>();
        data.fbCounter = GamePlayConfig::FB_DIALOG_FREQUENCY;
    } else if (data.fbCounter > 1) {
        --data.fbCounter;
    }
    data.write();
}

void MainMenu::onAcceptedPP() {
    if (!app().fbManager) {
        return;
    }
    app().fbManager->facebookConnectedEvent.addListener(this, &MainMenu::onFbConnected);
    // Renews a remembered connection whose data has not been loaded yet. The listener is added
    // before the call, so that an early answer is not missed.
    if (appData().isFacebookConnected && !appData().wasFbLoaded) {
        cloudManager().friendsAvatarsLoadedEvent.addListener(this, &MainMenu::onFriendsLoaded);
        app().fbManager->connectFacebook(false);
    }
}

void MainMenu::onFbConnected() {
    // Unhooks itself first, so a further connection event does not reward or close anything again.
    app().fbManager->facebookConnectedEvent.removeListeners(this);
    rewardFirstConnection();
    // The player may have closed the invitation already, and the weak pointer then gives null.
    // Otherwise `removeEvent` makes the screen take the dialog down directly, without calling its
    // `close`.
    if (const auto invitation = _fbDialog.lock()) {
        invitation->removeEvent.dispatch();
    }
}

void MainMenu::onFriendsLoaded() {
    cloudManager().friendsAvatarsLoadedEvent.removeListeners(this);
    if (!cloudManager().friendsBeatenYouIds.empty()) {
        openDialog<BeatenDialog>();
    }
}

void MainMenu::onPlayGameTouched() {
    playClick();
    // The first launch is tested before `needShowStory`, so a new player gets the story whatever
    // that flag says.
    if (!app().isNotFirstLaunch()) {
        app().changeScreen<StoryScreen>(StoryScreen::FIRST_SHOW);
    } else if (appData().needShowStory) {
        app().changeScreen<StoryScreen>(StoryScreen::NEED_TO_SHOW);
    } else {
        app().changeScreen<LevelPack>();
    }
}

void MainMenu::onShowStory() {
    playClick();
    app().changeScreen<StoryScreen>();
}

void MainMenu::destroy() {
    Main::acceptedPPEvent().removeListeners(this);
    appData().languageIsChangedEvent.removeListeners(this);
    cloudManager().friendsAvatarsLoadedEvent.removeListeners(this);
    // The manager can be absent, just as in `onAcceptedPP`.
    if (app().fbManager) {
        app().fbManager->facebookConnectedEvent.removeListeners(this);
    }
    Screen::destroy();
}

} // namespace pelmora
