#pragma once

#include "base/EventSender.h"

#include <array>
#include <string>

namespace pelmora {

class SocialNetwork;
struct FriendsAnswer;
struct SocialLoginResult;

/// The login to the social network. It exists once the privacy policy is accepted.
class FbManager : public Object {
public:
    static constexpr std::array READ_PERMISSION_DEXTREL_INIT{"public_profile", "user_friends"};

    /// From the opening of the network's login until its result.
    bool isConnectionPending = false;

    EventSender<FbManager> startSyncEvent{this}; ///< The level map sends it as it starts to load friends.
    EventSender<FbManager> endSyncEvent{this};
    EventSender<FbManager> onConnectionResult{this};        ///< After every login, whatever came of it.
    EventSender<FbManager> facebookConnectedEvent{this};    ///< Waits for the foreground.
    EventSender<FbManager> profilePictureLoadedEvent{this}; ///< With or without a picture.
    EventSender<FbManager> fbLogoutEvent{this};
    EventSender<FbManager> friendPicturesURLLoadedEvent{this}; ///< Never sent.

    /// Starts a login. Set `app().fbLocation` first.
    void connectFacebook(bool forceAuth = true);

    /// Reads the player's own profile and picture, then the friends.
    void requestUserProfileData(const std::string& userID);
    void requestFriendsData();

    /// Ends the network's login, and calls one of the handlers at once.
    void logOut(const Callback& successHandler, const Callback& failHandler = {});

    /// Forgets the connection, the social id and the friends.
    void logOutWithinGame();

    /// A friend's first name, or "...".
    static std::string getFriendNameByID(const std::string& id);

protected:
    void build() override;

private:
    void autoLogin();
    void onLoginResult(const SocialLoginResult& result);
    void onLoginSuccess(const std::string& userId);
    void onLoginEnded(const SocialLoginResult& result);
    void onFriendsAnswer(const FriendsAnswer& answer);
    void announce(EventSender<FbManager>& event);

    SocialNetwork* _network = nullptr; ///< Null where there is none, or it failed to start.
};

} // namespace pelmora
