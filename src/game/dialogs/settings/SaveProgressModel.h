#pragma once

#include "game/app/Controller.h"

namespace pelmora {

/// Signs the player in and out of the accounts that keep the progress. A log-out first settles the diamonds with the
/// cloud, and runs to its end even if the model is gone by then.
class SaveProgressModel : public Controller {
public:
    /// The state of an account has changed.
    EventSender<SaveProgressModel> refreshButtonsEvent{this};

    void faceBookLogOut();
    void appleLoginHandler();
    void appleDisconnectHandler();

    void destroy() override;

private:
    static void logOutAfterSync(const std::string& accountName, Callback logOut);
    void onAppleSignedIn() { endAppleRequest("apple_sign_in_login"); }
    void onAppleFailed() { endAppleRequest("apple_sign_in_not_connected"); }
    void endAppleRequest(const char* textKey);
};

} // namespace pelmora
