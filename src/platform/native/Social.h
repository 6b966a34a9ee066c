#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The services by which a player says who they are.

namespace pelmora {

struct SocialLoginResult {
    enum class Outcome { Success, Cancel, Error };

    Outcome outcome;
    std::string userId; ///< With a success.
    std::string errorText;
    std::string errorType;
};

/// The first page of a list of people.
struct FriendsAnswer {
    struct Person {
        std::string id;
        std::string firstName;
    };

    std::vector<Person> data;
    std::optional<std::string> error;
};

/// A social network's login, graph and share dialog.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    /// Comes before all else. Throws when the network's kit cannot start.
    virtual void initialise(const std::string& appId) = 0;

    [[nodiscard]] virtual bool isLoggedIn() const = 0;
    virtual void logIn(const std::vector<std::string>& readPermissions,
                       std::function<void(const SocialLoginResult&)> onResult) = 0;

    /// Takes effect at once.
    virtual void logOut() = 0;

    virtual void requestGraph(const std::string& path, const std::vector<std::string>& fields,
                              std::function<void(const FriendsAnswer&)> onAnswer) = 0;
    virtual void shareLink(const std::string& url) = 0;
};

/// The platform's own sign-in.
class AppleSignIn {
public:
    using Handler = std::function<void(const std::string& userIdOrError)>;

    virtual ~AppleSignIn() = default;

    virtual void signIn(Handler onSuccess, Handler onError) = 0;
};

} // namespace pelmora
