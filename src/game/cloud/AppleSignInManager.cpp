/*
 * Ties the cloud account to the platform's sign-in. The facade reports a sign-in or its failure by
 * event, and a success hands the account rules a lookup of the devices that share the user id, the
 * field to store and a callback. Signing out and the first sync of an unknown device go through
 * the same rules, with a way to create a Player added. The user id is read from the save data and
 * does not travel with the event.
 */
#include "game/cloud/AppleSignInManager.h"

#include "game/app/AppData.h"
#include "game/app/Log.h"
#include "game/cloud/AppleSignInFacade.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/sync/CloudAccount.h"

namespace pelmora {

namespace {

/// The two cloud calls of the linking rules.
struct AppleSignInParseDB {
    static void getDevicesConnectedToAppleUserId(const std::string& userId, ParseDB::DevicesHandler callback) {
        ParseDB::instance().findDevices("getDeviceCountLinkedToAppleUserId", "userId", userId, std::move(callback));
    }

    static void createNewPlayer(ParseDB::IdHandler callback) {
        Value::Record fields;
        // Without a user id the field is left out, so the new Player does not carry an empty one.
        if (!appData().appleUserId.empty()) {
            fields["appleUID"] = appData().appleUserId;
        }
        ParseDB::instance().postPlayer(std::move(fields), std::move(callback));
    }
};

CloudAccount::Lookup linkedDevices() {
    // Binds a copy of the user id, so a later change to the save data does not alter which id is
    // searched for.
    return std::bind_front(&AppleSignInParseDB::getDevicesConnectedToAppleUserId, appData().appleUserId);
}

} // namespace

void AppleSignInManager::build() {
    _facade = make<AppleSignInFacade>();
    _facade->successConnectToAppleEvent.addListener(this, &AppleSignInManager::onSignedIn);
    _facade->errorConnectToAppleEvent.addListener(this, &AppleSignInManager::onSignInFailed);
}

bool AppleSignInManager::isSupported() const {
    return AppleSignInFacade::isSupported();
}

bool AppleSignInManager::isSignedIn() const {
    return isSupported() && !appData().appleUserId.empty();
}

void AppleSignInManager::startAppleSingIn() {
    _facade->trySignIn();
}

void AppleSignInManager::onSignedIn() {
    const Callback announce = weakly(this, [this] { successLoginEvent.dispatch(); });
    const bool hasAccount = cloudManager().isCloudCreated();
    cloudManager().account().link(
        {linkedDevices(), {{"appleUID", appData().appleUserId}}, hasAccount ? announce : Callback()});
    // The event is sent from one place only: with an account, link() holds the callback; without
    // one, link() gets an empty callback and the event goes out at once.
    if (!hasAccount) {
        announce();
    }
}

void AppleSignInManager::onSignInFailed() {
    Log::showDevDialog();
    errorLoginEvent.dispatch();
}

void AppleSignInManager::startSyncWithParse(const Turn& turn) {
    cloudManager().account().adoptOrCreate(turn, linkedDevices(), &AppleSignInParseDB::createNewPlayer);
}

void AppleSignInManager::startDisconnect() {
    const auto signOut = [this] {
        AppleSignInFacade::disconnect();
        successDisconnectEvent.dispatch();
    };
    cloudManager().account().unlink(
        {linkedDevices(), {{"appleUID", ""}}, &AppleSignInParseDB::createNewPlayer, weakly(this, signOut)});
}

} // namespace pelmora
