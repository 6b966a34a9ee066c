/*
 * Plays whole games over a real HTTP client and watches what they fetch and send. One test serves
 * a levels file from a local server, plays it, then stops the server to show that the stored copy
 * is used. The other answers the configuration request itself and checks that, before the policy
 * is accepted, a won level causes no upload.
 */
#include "desktop/CurlWeb.h"
#include "platform/Platform.h"
#include "platform/native/NativeServices.h"
#include "services/OVMobileUtils.h"
#include "support/LoopbackServer.h"
#include "support/PlayTest.h"

namespace pelmora {
namespace {

using testing::IsEmpty;
using testing::Not;

/// Complete, since the game refuses a shorter file.
std::string levelsFileWithMoves(int moves) {
    // Each level gets the same number of moves, so the count on the board tells which file is in
    // use, whatever level is played.
    std::string rows;
    for (int row = 0; row < 6; ++row) {
        rows += "<row>1,1,1,1,1,1</row>";
    }
    std::string file = "<data>";
    for (int num = 1; num <= SavedData::LEVEL_COUNT; ++num) {
        file += fmt::format(R"(<level num="{}" colorCount="5" moves="{}" score="900" colorTargets="9,9">{}</level>)",
                            num, moves, rows);
    }
    return file + "</data>";
}

/// What a whole game fetches and sends while it is played.
class NetworkTest : public PlayTest {
protected:
    std::unique_ptr<Web> makeNetwork() override { return std::make_unique<CurlWeb>(CurlOptions{.waitPerFrame = 100}); }

    // Answers the configuration request and lets others through to the network. The text is built
    // once and kept in the lambda, which outlives this call.
    void announce(const Value::Record& remoteConfig) {
        const Value::Record params{{"config_android", remoteConfig}};
        interceptor = [body = toJson(Value::Record{{"params", params}})](const WebRequest& request) {
            return request.url.ends_with("/config") ? WebRouter::Fate{.answer = WebResponse{200, body}}
                                                    : WebRouter::Fate{};
        };
    }
};

TEST_F(NetworkTest, ANewerLevelsFileIsPlayedInThisRunAndOfflineInTheNext) {
    constexpr int MOVES = 77;
    const std::string levels = levelsFileWithMoves(MOVES);
    LoopbackServer server;
    server.Get("/levels.xml", [&](const httplib::Request&, httplib::Response& response) { response.body = levels; });
    // Has to be set before boot, so the game starts with the local server's address.
    settings.staticsUrl = server.start();
    boot();
    appData().sawDiamondTip = true;
    OVMobileUtils::setRemoteConfig(Value::Record{{"levelsVersion", 1501}});
    play("settle; map; settle; tap level 1; settle; wait 1; tap PlayIcon; settle");
    EXPECT_EQ(state()["board"]["left"], MOVES);
    // Compared outside the matcher, so a failure does not print the whole file.
    EXPECT_TRUE(storage->data().read("levels.xml") == levels);

    // With the server gone, the next run can get the 77 moves from storage alone.
    server.stop();
    restart();
    play("level 1");
    EXPECT_EQ(state()["board"]["left"], MOVES);
    play("autoplay");
    EXPECT_EQ(state()["board"]["won"], true);
}

TEST_F(NetworkTest, ALevelWonBeforeThePolicyIsAcceptedStaysOnTheDeviceUntilItIs) {
    // Announces another game, whose pictures are the one kind of request besides the configuration
    // that is allowed below.
    announce({{"promoGames", Value::List{Value("cats")}}, {"promoIDs", Value::List{Value("cats.id")}}});
    // The desktop's sheet covers the game until it is answered; a device without alerts plays on.
    host();
    platform().native->alerts = nullptr;
    boot(Privacy::NotAccepted);
    play("level 1; autoplay; wait 15; map; wait 2; background; clock 600; foreground; wait 2");
    // Without a won level there would be nothing to hold back, and the loop below would prove
    // nothing.
    ASSERT_EQ(appData().maxDoneLevel, 1);
    for (const WebRequest& request : requests) {
        const bool isPicture = request.url.starts_with(settings.staticsUrl + "/cats");
        EXPECT_TRUE(request.method == WebMethod::Get && (request.url.ends_with("/config") || isPicture)) << request.url;
    }

    // The won level has to survive the restart, since it is uploaded after the policy is accepted.
    restart();
    play("choose 1; settle");
    EXPECT_THAT(requestsTo("/batch"), Not(IsEmpty()));
    EXPECT_EQ(appData().maxUploadedLevel, 1);
}

} // namespace
} // namespace pelmora
