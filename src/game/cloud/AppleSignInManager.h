#pragma once

#include "base/EventSender.h"
#include "game/cloud/sync/TurnQueue.h"

namespace pelmora {

class AppleSignInFacade;

/// Links the cloud account to the user id of the platform's sign-in, where the platform has one.
class AppleSignInManager : public Object {
public:
    EventSender<AppleSignInManager> successLoginEvent{this};
    EventSender<AppleSignInManager> errorLoginEvent{this};
    EventSender<AppleSignInManager> successDisconnectEvent{this};

    [[nodiscard]] bool isSupported() const;
    [[nodiscard]] bool isSignedIn() const;

    void startAppleSingIn();
    void startDisconnect();

    /// The account start of a device that the cloud does not know.
    void startSyncWithParse(const Turn& turn);

protected:
    void build() override;

private:
    void onSignedIn();
    void onSignInFailed();

    std::shared_ptr<AppleSignInFacade> _facade;
};

} // namespace pelmora
