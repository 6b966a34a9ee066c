/*
 * Drives a server through the game's own request builders and holds the answers against what the
 * game depends on: values that survive storage, the rights of a client, the cloud functions and
 * the order of a ranking. A test first starts a game, which gives it a Player, then sends requests
 * through the fixture's helpers and reads the parsed answers. Refusals are part of the contract
 * too, so many checks look for an error and then ask again whether the stored record stayed as it
 * was. The last test turns this round and sends the game's recorded writes to the server once
 * more.
 */
#include "CloudTest.h"
#include "game/cloud/Locations.h"
#include "platform/Platform.h"

namespace pelmora {
namespace {

/// What the game relies on a server for.
class ContractTest : public CloudTest {
protected:
    // For set-up that has to succeed: it needs an objectId in the answer, which a refusal does not
    // carry. Tests that expect a refusal call post themselves.
    std::string create(const std::string& className, const Record& fields) {
        return post(className, fields)["objectId"].asText().value();
    }

    static Value owner(const std::string& id) { return Parse::pointer("Player", id); }
    // A refusal is told by the error field of the answer's body, not by an HTTP status.
    static bool isRefused(const Value& answer) { return !answer["error"].isNull(); }

    // Keeps the order of the answer, so a check with ElementsAre tests the sorting as well as the
    // content.
    static std::vector<std::string> idsIn(const Value& list) {
        std::vector<std::string> ids;
        for (const Value& record : *list.asList()) {
            ids.push_back(record["objectId"].asText().value());
        }
        return ids;
    }
};

TEST_P(ContractTest, KeepsRecordsAsTheyCameAndServesTheConfiguration) {
    start();
    // The quotes, comment mark, letter outside ASCII and percent sign have to survive both storing
    // and querying. If either step altered them, the find below would come back empty.
    const std::string odd = unique("'); DROP TABLE records; -- \"ü&%");
    const std::string id = create("Player", {{"fbId", odd}, {"diamonds", 5}});
    // The diamonds go from 5 to 7. IAPs was not given at creation, so its increment has to count
    // from zero and give 1.
    put("Player", id, {{"diamonds", Parse::increment(2)}, {"IAPs", Parse::increment(1)}, {"isPaid", true}});

    const Value::List found = find("Player", {{"fbId", odd}});
    ASSERT_THAT(found, SizeIs(1));
    EXPECT_EQ(found[0]["diamonds"], 7);
    EXPECT_EQ(found[0]["IAPs"], 1);
    EXPECT_EQ(found[0]["isPaid"], true);
    EXPECT_TRUE(found[0]["createdAt"].asText());

    const Value params = ask(&Parse::RequestConfig)["params"];
    EXPECT_EQ(params["config_android"]["bannerAds"], 1);
    EXPECT_EQ(params["chest_event_config"]["availableFromLevel"], 12);
    EXPECT_EQ(call("isGDPR", {}), true);
}

TEST_P(ContractTest, GivesAClientNoMoreRightsThanTheGameNeeds) {
    start();
    // A client may add a Victories record, but neither change it nor search the class afterwards.
    const std::string log = create("Victories", {{"stars", 3}});
    EXPECT_TRUE(isRefused(put("Victories", log, {{"stars", 1}})));
    EXPECT_THROW(find("Victories", {}), std::runtime_error);
    EXPECT_THROW(find("Device", {}), std::runtime_error);
    // Not even its own Player may be deleted by a plain request. Removal goes through the
    // removePlayer function, as a later test does it.
    EXPECT_TRUE(isRefused(ask(std::bind_front(&Parse::Delete, "Player", appData().playerId))));
    // Writes must not extend the schema: an unknown class, an unknown field and a text in a
    // number's field are each refused.
    EXPECT_TRUE(isRefused(post("Novelty", {{"stars", 3}})));
    EXPECT_TRUE(isRefused(post("_User", {{"username", unique("a")}, {"password", "b"}})));
    EXPECT_TRUE(isRefused(post("Player", {{"novelty", 3}})));
    EXPECT_TRUE(isRefused(post("Player", {{"diamonds", "many"}})));
    EXPECT_TRUE(isRefused(put("Player", "nobody", {{"diamonds", 1}})));
    // The id holds a path that leads to another class. If it were resolved, the LevelData write
    // would set the Player's version to 1, which the next check would notice.
    EXPECT_TRUE(isRefused(put("LevelData", "../Player/" + appData().playerId, {{"version", 1}})));
    EXPECT_EQ(player()["version"], Main::VERSION);
}

// With an empty one, the Player's own game would never find it again.
TEST_P(ContractTest, AClientMayNotSetTheRightsOfARecord) {
    start();
    const std::string playerId = appData().playerId;
    const Record hidden{{"ACL", Record{}}};
    // The diamonds ride along to show that a put is refused as a whole. If just the ACL were
    // dropped, the count would become 5.
    const Record readOnly{{"ACL", Record{{"*", Record{{"read", true}}}}}, {"diamonds", 5}};
    // A batch tells only of its first failed entry: the Player's own is asked for again below.
    const Value::List batch{Parse::subRequest(WebMethod::Post, "Victories", {}, {{"stars", 3}, {"ACL", Record{}}}),
                            Parse::subRequest(WebMethod::Put, "Player", playerId, hidden)};
    // A change, a change with an allowed field beside it, two creations and a batch all have to
    // give the same message, so no route around the rule is left among them.
    for (const Value& answer :
         {put("Player", playerId, hidden), put("Player", playerId, readOnly),
          post("Player", {{"fbId", socialId}, {"ACL", Record{}}}),
          post("Device", {{"uniqueId", unique("a")}, {"ACL", Record{}}}), ask(std::bind_front(&Parse::Batch, batch))}) {
        EXPECT_EQ(answer["error"], "Permission denied for field ACL.");
    }
    // The refused creation must not have left a Player behind without its rights.
    EXPECT_THAT(find("Player", {{"fbId", socialId}}), IsEmpty());
    // Any client still finds the Player, and the refused change left it as it was.
    EXPECT_EQ(player()["objectId"], playerId);
    EXPECT_NE(player()["diamonds"], 5);

    // A restart is the real proof: the game has to find its Player again and take over the 77 from
    // the cloud. The request log is emptied in between, so a Player posted by the second run would
    // show.
    setInCloud({{"diamonds", 77}});
    shutDown();
    requests.clear();
    start();
    EXPECT_EQ(appData().playerId, playerId);
    EXPECT_EQ(bonusesBank().diamondCount(), 77);
    EXPECT_THAT(posted("Player"), IsEmpty());
}

TEST_P(ContractTest, OneBadEntryFailsABatchAndSparesTheOthers) {
    start();
    // An empty id creates a row, here level 0 with score 10, while "nothing" names a row to update
    // that does not exist. The second entry fails and the first has to be kept.
    const Value::List batch{ParseDB::createBatchRequestForLevelData("", 0, 10),
                            ParseDB::createBatchRequestForLevelData("nothing", 1, 20)};
    EXPECT_EQ(ask(std::bind_front(&Parse::Batch, batch))["error"], "Object not found.");
    EXPECT_THAT(cloudScores(), ElementsAre(testing::Pair(0, 10)));
}

TEST_P(ContractTest, TheFunctionsFindAndRemoveDevicesAndPlayers) {
    start();
    const std::string left = create("Player", {{"fbId", socialId}, {"fbActive", false}, {"appleUID", socialId}});
    const std::string shared = create("Player", {{"fbId", socialId}, {"fbActive", true}, {"maxDoneLevel", 9}});
    // Later lookups call unique("a") again, so it has to give the same text throughout a test.
    const std::string leftDevice = create("Device", {{"uniqueId", unique("a")}, {"playerId", owner(left)}});
    create("Device", {{"uniqueId", ""}, {"playerId", owner(shared)}});

    // Asks by uniqueId alone, and expects the one Device made with it.
    EXPECT_THAT(idsIn(call("isDeviceIFAinDB", {{"uniqueId", unique("a")}})), ElementsAre(leftDevice));
    // Only a Device's own game may know its id, or any client could re-point it.
    const auto ownedBy = [](const std::string& id) { return Value(Record{{"playerId", owner(id)}}); };
    EXPECT_EQ(call("getDeviceCountLinkedToFb", {{"fbId", socialId}}),
              Value(Value::List{ownedBy(shared), ownedBy(left)}));
    EXPECT_EQ(call("getDeviceCountLinkedToAppleUserId", {{"userId", socialId}}), Value(Value::List{ownedBy(left)}));
    // The empty entry in the list must add nobody to the two Players of the social account.
    EXPECT_THAT(idsIn(call("findPlayersByFbIds", {{"fbIds", Value::List{socialId, ""}}})), ElementsAre(shared, left));
    // An empty text, a null and a query condition must match nothing, although a Device with an
    // empty uniqueId exists. Run as a condition, the last would match each id other than "x".
    for (const Value& nobody : {Value(""), Value(), Value(Record{{"$ne", "x"}})}) {
        EXPECT_THAT(idsIn(call("isDeviceIFAinDB", {{"uniqueId", nobody}})), IsEmpty());
        EXPECT_THAT(idsIn(call("getDeviceCountLinkedToFb", {{"fbId", nobody}})), IsEmpty());
    }

    // With a newId, the Devices of the removed Player pass to the heir, so the same Device is
    // found below with another owner.
    call("removePlayer", {{"playerId", left}, {"newId", shared}});
    EXPECT_TRUE(player(left).isNull());
    const Value heirs = call("isDeviceIFAinDB", {{"uniqueId", unique("a")}});
    EXPECT_EQ(heirs.asList()->at(0)["playerId"]["objectId"], shared);
    call("removeDevice", {{"deviceId", leftDevice}});
    EXPECT_THAT(idsIn(call("isDeviceIFAinDB", {{"uniqueId", unique("a")}})), IsEmpty());
}

TEST_P(ContractTest, TheBestScoresOfTwoHundredFriendsComeInOrder) {
    start();
    // Most of the ids belong to nobody, which must not disturb the ranking.
    ParseDB::Ids friends(200, "nobody0000");
    // The places are out of order and two lie beyond the first hundred, so a server that cut the
    // list at 100 would lose 120 and 199. Each score is 1000 plus the place, so 199 gives 1199 and
    // has to come first.
    for (const int place : {3, 120, 199, 60}) {
        friends[place] = create("Player", {{"fbId", fmt::format("f{}", place)}});
        post("LevelData", {{"playerId", owner(friends[place])}, {"num", 4}, {"score", 1000 + place}});
        // A higher score on another level, which would lead the ranking if the level were not
        // filtered.
        post("LevelData", {{"playerId", owner(friends[place])}, {"num", 5}, {"score", 9000}});
    }
    // Without a newId the scores go with the Player, so no row with 1060 may appear.
    call("removePlayer", {{"playerId", friends[60]}});

    std::vector<std::string> ranking;
    app().parseDB->getCloudScoresByLevelNumWithinFriends(4, friends, [&](const ParseDB::Scores& rows, int) {
        for (const LevelScore& row : rows.value()) {
            ranking.push_back(fmt::format("{} {}", row.fbId, row.score));
        }
    });
    quiet();
    EXPECT_THAT(ranking, ElementsAre("f199 1199", "f120 1120", "f3 1003"));
}

TEST_P(ContractTest, TakesEveryRecordThatTheGameWrites) {
    boot();
    quiet();
    requests.clear();
    appData().hasPlayerDecidedConcerningErrorDataCollecting = appData().isPlayerAllowingErrorDataCollecting = true;
    app().parseDB->saveErrorData(1, "message", 2, "name", "stack");
    app().afterPersonalAdsConsentShown(true);
    app().itemPurchased("pm_starter");
    app().rewardUserForFacebook();
    spend(9);
    CloudManager::logResetProgress();
    CloudManager::logFreeBonus({{"levelNum", 1}, {"product", "bomb1"}, {"count", 1}, {"maxDoneLevel", 0}});
    CloudManager::logFbInvites({"a"}, "levelMap", -1);
    play("level 1; settle; autoplay; wait 10");
    quiet();
    // Shows that the level was really won, so the requests sent again below include those of a
    // victory.
    EXPECT_THAT(posted("Victories"), SizeIs(1));

    // Runs over a copy, since sending may add to the log while the loop is under way. Reads are
    // skipped, as the test is about records that are written.
    for (const WebRequest& request : std::vector(requests)) {
        if (request.method != WebMethod::Get) {
            platform().web->send(request, [request](const WebResponse& response) {
                // The body is searched as well, because a server can report an error in an answer
                // whose status is a success.
                EXPECT_TRUE(response.isSuccess() && response.body.find("error") == std::string::npos)
                    << request.url << request.body << response.body;
            });
        }
    }
    quiet();
    const Record installation{{"deviceType", "android"},   {"deviceToken", unique("token")},
                              {"pushType", "gcm"},         {"channels", Value::List{Value("")}},
                              {"timeZone", "Etc/GMT0"},    {"playerId", owner(appData().playerId)},
                              {"appIdentifier", "pelmora"}};
    EXPECT_FALSE(isRefused(ask(
        std::bind_front(&Parse::Call, settings.cloudUrl + "installations", WebMethod::Post, installation, Value()))));
}

ON_BOTH_SERVERS(ContractTest);

} // namespace
} // namespace pelmora
