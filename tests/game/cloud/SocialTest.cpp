/*
 * Tests decisions that the game makes by itself around social accounts and logged records: who is
 * rewarded, who is logged out, which pictures are loaded and which codes a record carries. The
 * tests act through the managers of a running game, let the requests finish with quiet or sync,
 * and then look at the saved data, the sent requests or the cloud. Both suites share the fixture
 * and run against the embedded server.
 */
#include "CloudTest.h"
#include "game/cloud/AppleSignInManager.h"
#include "game/cloud/ImageLoader.h"
#include "game/cloud/Locations.h"
#include "platform/Platform.h"
#include "platform/native/NativeServices.h"

namespace pelmora {
namespace {

/// The rules that lie in the game alone, for which one server is enough.
class SocialTest : public CloudTest {};
// A suite of its own, for logged records and time zones. It has to be instantiated under its own
// name below, or its tests would not run.
class RecordsTest : public CloudTest {};

TEST_P(SocialTest, OnlyTheFirstConnectionIsRewardedAndOnlyAnErrorLogsOut) {
    start();
    // Each attempt ends with a bar, so the text splits by attempt. Option 2 adds just "| ", option
    // 3 adds "logout | " and option 1 adds "connected | ".
    std::string events;
    FbManager& social = *app().fbManager;
    social.facebookConnectedEvent.addListener([&] { events += "connected "; });
    social.fbLogoutEvent.addListener([&] { events += "logout "; });
    social.onConnectionResult.addListener([&] { events += "| "; });
    app().fbLocation = Locations::FBPauseName;
    for (const int option : {2, 3, 1}) {
        social.connectFacebook();
        choose(option);
        quiet();
    }
    EXPECT_EQ(events, "| logout | connected | ");
    EXPECT_EQ(FbManager::getFriendNameByID("test-ava"), "Ava");
    EXPECT_EQ(FbManager::getFriendNameByID("stranger"), "...");

    social.logOut([&] { social.logOutWithinGame(); });
    quiet();
    EXPECT_EQ(player()["fbActive"], false);
    // A second account on the same device. The count of 48 is 30 at the start plus a single reward
    // of 18, although there were two connections.
    socialId = "test-robin";
    logIn();
    EXPECT_EQ(player()["fbActive"], true);
    EXPECT_EQ(appData().diamondCount, 48);
    EXPECT_THAT(posted("Player"), SizeIs(1));
    EXPECT_THAT(posted("FbUsers"), SizeIs(1));
    EXPECT_EQ(posted("GameEconomy").at(0)["location"], 27);
    EXPECT_THAT(find("Friendship", {}), SizeIs(5));
}

TEST_P(SocialTest, AnotherAccountThanTheBoundOneIsLoggedOutOnce) {
    // The device is already bound to another account, so the first login is undone. That also
    // releases the binding, which is why the second succeeds.
    start([] { appData().facebookUserId = "somebody-else"; });
    logIn();
    EXPECT_FALSE(appData().isFacebookConnected);
    EXPECT_EQ(player()["fbId"], "");
    logIn();
    EXPECT_EQ(player()["fbId"], socialId);
}

TEST_P(SocialTest, AFriendWhoPassesThePlayerIsNamed) {
    start([] { win(5, 100); });
    logIn();
    cloudManager().getAllFriends();
    quiet();
    // Lifts the friend to level 6, one past the Player's 5. The fetch before supplies the friend's
    // Player id and the state to compare with, and the fetch after it notices the change.
    put("Player", cloudManager().getFriendDataById("test-ava")->playerId, {{"maxDoneLevel", 6}});
    cloudManager().getAllFriends();
    quiet();
    EXPECT_THAT(cloudManager().friendsBeatenYouIds, ElementsAre("test-ava"));
}

TEST_P(SocialTest, PicturesLoadInOrderFromTheWebAloneAndANewListReplacesTheOld) {
    start();
    const auto person = [&](const std::string& id) {
        return FriendData::createFriendDataFromCloudObject(Record{{"fbId", id}});
    };
    std::vector<std::string> loaded;
    // Appends on each call, so a picture from the replaced list or one loaded twice would show in
    // the result.
    const auto note = [&](const std::vector<FriendData>& people) {
        std::ranges::transform(people, std::back_inserter(loaded), &FriendData::id);
    };
    app().imageLoaderForFriends->loadImages({person("test-theo")}, note);
    // Called before a frame has run, so the list with test-theo is replaced while still waiting.
    // Of the new four, the id that holds a path and the local file are passed over, and the order
    // of the others is kept.
    app().imageLoaderForFriends->loadImages({person("test-zoe"),
                                             person("../icon"),
                                             {.id = "local", .pictureURL = "file:///etc/passwd"},
                                             person("test-ava")},
                                            note);
    quiet();
    EXPECT_THAT(loaded, ElementsAre("test-zoe", "test-ava"));
    EXPECT_THAT(requestsTo("file:"), IsEmpty());
}

TEST_P(SocialTest, ThePlatformsSignInLinksAndUnlinksDevicesWhereThereIsOne) {
    struct WillingSignIn : AppleSignIn {
        // Answers later through the platform's time rather than inside the call, so the game has
        // to cope with a success that comes after signIn has returned.
        void signIn(Handler onSuccess, Handler) override { platform().time->post(std::bind(onSuccess, "user")); }
    } service;
    // Needs a freshly started game, as it first checks that nothing is supported until the service
    // is put in place.
    const auto signIn = [&] {
        EXPECT_FALSE(app().appleSignIn->isSupported());
        platform().native->appleSignIn = &service;
        int logins = 0;
        app().appleSignIn->successLoginEvent.listenOnce([&] { ++logins; });
        app().appleSignIn->startAppleSingIn();
        quiet();
        EXPECT_EQ(logins, 1);
        EXPECT_TRUE(app().appleSignIn->isSignedIn());
    };
    const auto signOut = [&] {
        app().appleSignIn->startDisconnect();
        quiet();
        sync();
        EXPECT_FALSE(app().appleSignIn->isSignedIn());
    };
    start([] { win(4, 100); });
    signIn();
    const std::string sharedId = appData().playerId;
    // Keeps the first device's storage to return to. The second device signs in as the same user
    // and so joins the first one's Player.
    const auto first = takeNewDevice();
    start();
    signIn();
    EXPECT_EQ(appData().playerId, sharedId);
    signOut();
    // Leaving gives this device a Player of its own, and the four scores go along.
    EXPECT_NE(appData().playerId, sharedId);
    EXPECT_THAT(cloudScores(), SizeIs(4));

    shutDown();
    // Back on the first device, now alone on the account. It keeps its Player when it signs out,
    // and just the link to the user is cleared.
    storage = first;
    start();
    signOut();
    EXPECT_EQ(appData().playerId, sharedId);
    EXPECT_EQ(player()["appleUID"], "");
}

TEST_P(RecordsTest, ABundleAndASpendAreLoggedWithTheirCodes) {
    boot();
    app().itemPurchased("pm_starter");
    GameEconomy::logSpent(EconomyItemType::DIAMONDS, 9, PItemType::CONTINUE, 1, Locations::PREDEFEAT);
    std::vector<std::string> lines;
    // Reduces each record to its codes in a fixed order, which makes a whole record comparable as
    // one line.
    for (const Value& record : posted("GameEconomy")) {
        Value::List codes;
        for (const char* field : {"action", "itemType", "itemAmount", "itemPType", "itemPAmount", "location"}) {
            codes.push_back(record[field]);
        }
        lines.push_back(toJson(codes));
        EXPECT_EQ(record["installDateTime"], Parse::date(appData().installDateTime));
    }
    // The bundle gives four lines, 45 diamonds and 3 each of three other items. The fifth comes
    // from logSpent: 9 diamonds for one item.
    EXPECT_THAT(
        lines, ElementsAre("[2,11,45,0,0,1]", "[2,21,3,0,0,1]", "[2,22,3,0,0,1]", "[2,23,3,0,0,1]", "[1,11,9,81,1,3]"));
    // 30 at the start plus the 45 of the bundle.
    EXPECT_EQ(posted("IAPs").at(0)["diamondsLeft"], 75);
}

TEST_P(RecordsTest, ARefusedConsentIsKeptUntilAMergeHasSentIt) {
    start();
    refuse("Consent");
    app().afterPersonalAdsConsentShown(true);
    quiet();
    // A sync that is refused too must keep the consent for a later one.
    sync();
    interceptor = nullptr;
    requests.clear();
    sync();
    // The second sync would send the consent again if the first had not marked it as sent.
    sync();
    EXPECT_THAT(posted("Consent"), SizeIs(1));
    // A sent entry leaves a null in its place, so the list is not empty.
    EXPECT_THAT(appData().consentDataRecordedOffline, ElementsAre(Value()));
}

// Half hours go towards the larger number: -330 minutes are -5.5 hours and become -5, not -6. Zero
// is written without a sign.
TEST_P(RecordsTest, TimeZonesRoundHalvesUpward) {
    for (const auto& [minutes, name] :
         std::map<int, std::string>{{-120, "Etc/GMT-2"}, {300, "Etc/GMT+5"}, {0, "Etc/GMT0"}, {-330, "Etc/GMT-5"}}) {
        EXPECT_EQ(ParseDB::timeZoneName(minutes), name);
    }
}

INSTANTIATE_TEST_SUITE_P(, SocialTest, testing::Values(Server::Embedded));
INSTANTIATE_TEST_SUITE_P(, RecordsTest, testing::Values(Server::Embedded));

} // namespace
} // namespace pelmora
