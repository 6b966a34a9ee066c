/*
 * Signs the player in with Apple through the platform's native service, keeps the user id in the
 * saved data and reports the outcome by events.
 */
#include "game/cloud/AppleSignInFacade.h"

#include "game/app/AppData.h"
#include "platform/Platform.h"
#include "platform/native/NativeServices.h"
#include "platform/native/Social.h"

namespace pelmora {

bool AppleSignInFacade::isSupported() {
    return platform().native->appleSignIn != nullptr;
}

void AppleSignInFacade::trySignIn() {
    if (!isSupported()) {
        return;
    }
    const auto onSuccess = [this](const std::string& userId) {
        // The id is stored and saved before the event, so listeners already find it.
        appData().appleUserId = userId;
        appData().write();
        successConnectToAppleEvent.dispatch();
    };
    const auto onError = [this](const std::string& error) { errorConnectToAppleEvent.dispatch(error); };
    // The answer can come after this object is gone, hence the weak callbacks.
    platform().native->appleSignIn->signIn(weakly(this, onSuccess), weakly(this, onError));
}

void AppleSignInFacade::disconnect() {
    appData().appleUserId.clear();
    appData().write();
}

void AppleSignInFacade::destroy() {
    freeEventSender(successConnectToAppleEvent);
    freeEventSender(errorConnectToAppleEvent);
    Controller::destroy();
}

} // namespace pelmora
