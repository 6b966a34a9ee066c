/*
 * Plays a social network whose login is a sheet and whose login state is kept in a store. The
 * chosen option becomes a login result, which reaches the game between frames. Friends are fetched
 * over the web from the graph server, but only while the stored state says that somebody is logged
 * in.
 */
#include "standins/TestAccount.h"

#include "base/Text.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/Web.h"
#include "standins/Sheets.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

constexpr const char* TITLE = "Test account";
constexpr const char* LOGGED_IN = "isLoggedIn";
// These are places in the option list of logIn(), counted from 1, and must move with it.
constexpr int LOG_IN = 1;
constexpr int CANCEL = 2;

FriendsAnswer friendsIn(const WebResponse& response) {
    if (!response.isSuccess()) {
        // Status 0 passes on the response's own error text; a 404 becomes "status 404".
        return {.error = response.status == 0 ? response.error : fmt::format("status {}", response.status)};
    }
    FriendsAnswer answer;
    // A body that cannot be parsed counts as an empty value, not as an error.
    const Value body = valueFromJson(response.body).value_or(Value());
    if (const Value::List* people = body["data"].asList()) {
        for (const Value& person : *people) {
            // A person without a textual id is left out; one without a first name stays, with an
            // empty name.
            if (const auto id = person["id"].asText()) {
                answer.data.push_back({*id, person["first_name"].asText().value_or("")});
            }
        }
    }
    return answer;
}

} // namespace

TestAccount::TestAccount(Sheets& sheets) : _sheets(sheets), _store(platform().storage->openStore("test_account")) {}

void TestAccount::initialise(const std::string& /*appId*/) {
    if (failsToStart) {
        throw std::runtime_error("the test account was told to fail");
    }
}

bool TestAccount::isLoggedIn() const {
    return _store.get(LOGGED_IN) == Value(true);
}

void TestAccount::setLoggedIn(bool isLoggedIn) {
    _store.set(LOGGED_IN, isLoggedIn);
    save(_store);
}

void TestAccount::logIn(const std::vector<std::string>& /*readPermissions*/,
                        std::function<void(const SocialLoginResult&)> onResult) {
    _sheets.open(
        {TITLE,
         "Robin and Robin's friends are made up. No real social network is contacted.",
         {"Continue as Robin", "Cancel", "Fail"},
         CANCEL},
        weakly(this, [this, onResult](int option) { later(std::bind_front(onResult, onSheetClosed(option))); }));
}

SocialLoginResult TestAccount::onSheetClosed(int option) {
    using enum SocialLoginResult::Outcome;
    if (option == LOG_IN) {
        setLoggedIn(true);
        return {Success, userId};
    }
    // Any option other than the first two, here "Fail", gives the error.
    return option == CANCEL ? SocialLoginResult{Cancel} : SocialLoginResult{Error, "", "failed on request", "test"};
}

void TestAccount::requestGraph(const std::string& path, const std::vector<std::string>& fields,
                               std::function<void(const FriendsAnswer&)> onAnswer) {
    if (!isLoggedIn()) {
        // Even a refusal arrives after this call has returned, as a real answer would.
        later([onAnswer] { onAnswer({.error = "nobody is logged in"}); });
        return;
    }
    // The path is appended as it is, so the slash between must come from one of the two. Fields
    // "id" and "first_name" are joined as "id,first_name" before encoding.
    const std::string url = fmt::format("{}{}?fields={}", platform().settings->graphUrl, path,
                                        percentEncode(fmt::to_string(fmt::join(fields, ","))));
    // The callback holds only onAnswer, so it does not depend on this object still being there.
    platform().web->send({.url = url}, [onAnswer](const WebResponse& response) { onAnswer(friendsIn(response)); });
}

void TestAccount::shareLink(const std::string& /*url*/) {
    _sheets.notify(TITLE, "A real account would now share a link to the game. Nothing is posted.");
}

} // namespace pelmora
