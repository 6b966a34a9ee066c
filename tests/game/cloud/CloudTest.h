/*
 * Gives cloud tests a running game, a choice of two servers and short calls to read and write the
 * server's records directly. A test starts the game, changes local progress or cloud rows, syncs,
 * and then compares both sides. Whatever sends a request here runs frames through quiet() before
 * it returns, so answers have arrived when a test looks. The seed goes into the made-up ids, which
 * keeps the rows of different tests and devices apart.
 */
#pragma once

#include "desktop/CurlWeb.h"
#include "game/app/BonusesBank.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbManager.h"
#include "game/cloud/Parse.h"
#include "game/cloud/ParseDB.h"
#include "game/dialogs/shop/DiamondSpend.h"
#include "standins/StandIns.h"
#include "standins/TestAccount.h"
#include "support/PlayTest.h"

#include <fstream>
#include <random>

namespace pelmora {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Value;
// failures then show JSON.
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << toJson(value);
}

enum class Server { Embedded, Real };

/// A game on one of the two clouds. The real one is shared by all tests, so each makes up ids of its own.
class CloudTest : public PlayTest, public testing::WithParamInterface<Server> {
protected:
    using Record = Value::Record;

    std::string socialId;

    void SetUp() override {
        // The real server needs a settings file and a random seed, because its rows outlast a run.
        // GTEST_SKIP() returns at once, so nothing after it runs for a skipped test.
        if (GetParam() == Server::Real) {
            const char* file = std::getenv("PELMORA_CLOUD_SETTINGS");
            if (file == nullptr) {
                GTEST_SKIP() << "no real server runs; see server/README.md";
            }
            std::string text;
            // With a zero character as the delimiter, getline() reads the whole text file and not
            // just one line.
            std::getline(std::ifstream(file), text, '\0');
            settings = parseSettings(text);
            seed = std::random_device()();
        }
        // Comes after the seed is chosen, since unique() builds the id from it.
        socialId = unique("social");
    }

    std::unique_ptr<Web> makeNetwork() override { return std::make_unique<CurlWeb>(CurlOptions{.waitPerFrame = 100}); }

    std::string unique(const std::string& name) const { return fmt::format("{}-{}", name, seed); }

    /// Runs until every request is answered, and what follows from the answers is too.
    void quiet() {
        // An answer may lead to a new request a frame later, so it takes three frames in a row
        // without any; a pending request sets the count back to 0. The limit of 6000 frames turns
        // an endless exchange into a failure.
        for (int calmFrames = 0, frames = 0; calmFrames < 3; ++frames) {
            ASSERT_LT(frames, 6000) << "the requests never end";
            host().runFrames(1);
            calmFrames = host().web().hasPendingRequests() ? 0 : calmFrames + 1;
        }
    }

    /// Starts the game as far as its first sync, for which it needs no screen.
    void start(const Callback& prepareSave = {}) {
        launch();
        // The save is prepared between the launch and the first frames run here, so that the first
        // sync already finds it.
        if (prepareSave) {
            prepareSave();
        }
        host().runUntil([] { return app().screenManager != nullptr; });
        quiet();
    }

    void sync() {
        cloudManager().sync();
        quiet();
    }

    /// Puts the device aside, and takes an empty one on the same cloud. Gives the old one.
    std::shared_ptr<MemoryStorage> takeNewDevice() {
        shutDown();
        // A new seed gives the second device ids of its own, while socialId keeps its value, so
        // both devices can log in to the same account. The request log is emptied so that posted()
        // counts the new device's requests alone.
        ++seed;
        requests.clear();
        const auto old = std::exchange(storage, std::make_shared<MemoryStorage>(install));
        storage->servers = old->servers;
        return old;
    }

    void logIn() {
        host().standIns().social().userId = socialId;
        app().fbManager->connectFacebook();
        choose(1);
        quiet();
    }

    static void win(int levelCount, int score) {
        for (int level = 1; level <= levelCount; ++level) {
            appData().scores.setOfLevel(level, score);
        }
        appData().maxDoneLevel = levelCount;
    }

    static void spend(int price) {
        DiamondSpend{.price = price, .deliver = [] {}, .onEnd = [] {}}.start();
    }

    /// The answer to a request, or a record with only its "error".
    template <class Send>
    Value ask(Send send) {
        // The callbacks write into this local by reference, so quiet() must run before it is
        // returned. If neither is called, the caller gets an empty Value.
        Value result;
        send([&](const Value& answer) { result = answer; },
             [&](const std::string& error) {
                 result = Record{{"error", error}};
             });
        quiet();
        return result;
    }

    Value post(const std::string& className, const Record& fields) {
        // bind_front() fixes the leading arguments and leaves the two callbacks, for answer and
        // error, to be passed by ask().
        return ask(std::bind_front(&Parse::Post, className, fields));
    }

    Value put(const std::string& className, const std::string& id, const Record& fields) {
        return ask(std::bind_front(&Parse::Put, className, id, fields));
    }

    Value call(const std::string& function, const Record& arguments) {
        return ask(std::bind_front(&Parse::Code, function, arguments))["result"];
    }

    Value::List find(const std::string& className, const Record& where, const Record& params = {{"limit", 5000}}) {
        const Value answer = ask(std::bind_front(&Parse::Get, className, params, where));
        // Throws instead of giving an empty list, so that a failed query cannot pass for one that
        // found nothing.
        if (answer["results"].asList() == nullptr) {
            throw std::runtime_error(toJson(answer));
        }
        return *answer["results"].asList();
    }

    // The default is evaluated at each call, so it follows the player who is current then. An
    // unknown id gives an empty Value.
    Value player(const std::string& id = appData().playerId) {
        const Value::List found = find("Player", {{"objectId", id}});
        return found.empty() ? Value() : found.front();
    }

    void setInCloud(const Record& fields) { put("Player", appData().playerId, fields); }

    /// By level index.
    std::multimap<int, int> cloudScores(const std::string& playerId = appData().playerId) {
        // A multimap keeps rows with the same level, so a level stored twice in the cloud shows up
        // in a comparison with localScores().
        std::multimap<int, int> scores;
        for (const Value& row : find("LevelData", {{"playerId", Parse::pointer("Player", playerId)}})) {
            scores.emplace(*row["num"].asInt(), *row["score"].asInt());
        }
        return scores;
    }

    static std::multimap<int, int> localScores() {
        std::multimap<int, int> scores;
        for (int index = 0; index < SavedData::LEVEL_COUNT; ++index) {
            // Indexes start at 0 and levels at 1, so index 0 stands for level 1. Levels without a
            // score are left out.
            if (const int score = appData().scores.ofLevel(index + 1); score != 0) {
                scores.emplace(index, score);
            }
        }
        return scores;
    }

    /// The bodies of the requests that were to create a record of a class.
    Value::List posted(const std::string& className) const {
        Value::List bodies;
        for (const WebRequest& request : requests) {
            if (request.method == WebMethod::Post && request.url.ends_with("/" + className)) {
                // A body that is not valid JSON still takes a place in the list, as an empty
                // Value, so the number of requests stays right.
                bodies.push_back(valueFromJson(request.body).value_or(Value()));
            }
        }
        return bodies;
    }

    /// Fails the requests whose address or body holds a text.
    void refuse(const std::string& part) {
        // The text is captured by copy, since the interceptor is called long after this method has
        // returned. Matching requests are answered with status 503 and the others go their usual
        // way. An empty text would match them all.
        interceptor = [part](const WebRequest& request) {
            const bool isRefused = (request.url + request.body).find(part) != std::string::npos;
            return isRefused ? WebRouter::Fate{.answer = WebResponse{503}} : WebRouter::Fate{};
        };
    }
};

// With the empty prefix the tests are called Suite.Test/Embedded and Suite.Test/Real, which makes
// it easy to filter for one server.
#define ON_BOTH_SERVERS(Suite)                                                                                         \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Server::Embedded, Server::Real),                                 \
                             [](const auto& test) { return test.param == Server::Real ? "Real" : "Embedded"; })

} // namespace pelmora
