#pragma once

#include "platform/native/Social.h"
#include "standins/StandIn.h"

namespace pelmora {

class Sheets;

/// A social network with one made-up account, the same on every device. Its login sheet offers 1 log in, 2 cancel and
/// 3 fail. The login lasts across restarts; the friends come from the graph server of the settings.
class TestAccount : public StandIn, public SocialNetwork {
public:
    explicit TestAccount(Sheets& sheets);

    std::string userId = "test-robin"; ///< Whom the next login brings.
    bool failsToStart = false;

    void initialise(const std::string& appId) override;
    [[nodiscard]] bool isLoggedIn() const override;
    void logIn(const std::vector<std::string>& readPermissions,
               std::function<void(const SocialLoginResult&)> onResult) override;
    void logOut() override { setLoggedIn(false); }
    void requestGraph(const std::string& path, const std::vector<std::string>& fields,
                      std::function<void(const FriendsAnswer&)> onAnswer) override;
    void shareLink(const std::string& url) override;

private:
    SocialLoginResult onSheetClosed(int option);
    void setLoggedIn(bool isLoggedIn);

    Sheets& _sheets;
    KeyValueStore& _store;
};

} // namespace pelmora
