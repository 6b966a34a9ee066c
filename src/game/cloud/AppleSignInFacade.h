#pragma once

#include "game/app/Controller.h"

namespace pelmora {

/// The bridge to the platform's sign-in. Where there is none, as on Android and the desktop, a sign-in does nothing.
class AppleSignInFacade : public Controller {
public:
    /// The user id is in the save data by then.
    EventSender<AppleSignInFacade> successConnectToAppleEvent{this};
    EventSender<AppleSignInFacade, std::string> errorConnectToAppleEvent{this};

    static bool isSupported();
    void trySignIn();
    static void disconnect();
    void destroy() override;
};

} // namespace pelmora
