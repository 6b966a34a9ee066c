/*
 * Starts the social login only when a login manager exists, and asks for the connection reward
 * only while the player is not marked as connected.
 */
#include "game/ui/SocialLogin.h"

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/cloud/FbManager.h"

namespace pelmora {

bool startSocialLogin(const std::string& location) {
    if (!app().fbManager) {
        app().showPPAccept();
        return false;
    }
    // An empty location leaves the one noted earlier in place.
    if (!location.empty()) {
        app().fbLocation = location;
    }
    app().fbManager->connectFacebook();
    return true;
}

void rewardFirstConnection() {
    if (!appData().wasFBConnected) {
        app().rewardUserForFacebook();
    }
}

} // namespace pelmora
