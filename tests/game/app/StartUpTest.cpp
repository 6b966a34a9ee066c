/*
 * Starts the whole app on a simulated device and checks what the start leaves behind: the main
 * menu, the asset size, the configuration, the language and the answers about privacy. Most tests
 * first set up the device, with its size, language, web answers or damaged files, and only then
 * boot, since the start reads them. A restart on the same save then shows what a second start
 * remembers.
 */
#include "display/Texture.h"
#include "game/app/AppLayers.h"
#include "game/app/startup/ExternalConfigPraser.h"
#include "game/ui/Language.h"
#include "services/OVMobileUtils.h"
#include "support/GameTest.h"

namespace pelmora {

namespace {

using testing::HasSubstr;
using testing::Optional;
using testing::SizeIs;

class StartUpTest : public GameTest {};

TEST_F(StartUpTest, ReachesTheMainMenuAndLeavesNothingBehind) {
    width = 1080;
    height = 1920;
    boot();
    EXPECT_EQ(screen().name, "mainMenu");
    EXPECT_EQ(Main::scaleFactor, 2);
    EXPECT_EQ(Main::stageWidth, 768);
    // The stage keeps the screen's shape: 768 * 1920 / 1080 is 1365.33.
    EXPECT_NEAR(Main::stageHeight, 1365.33, 0.01);
    EXPECT_EQ(appLayers().gate->numChildren(), 0);
    EXPECT_THAT(host().audio().music, HasSubstr("MenuS"));

    // Weak pointers, so that this list keeps none of the parts alive. One that has not expired
    // after the shutdown means that something still owns its part.
    const std::vector<std::weak_ptr<const void>> parts{weak(&app()), weak(&screen()), app().data, app().commonAtlas,
                                                       app().animLib};
    shutDown();
    for (const auto& part : parts) {
        EXPECT_TRUE(part.expired());
    }
    EXPECT_THROW(app(), std::logic_error);
    EXPECT_FALSE(Language::isLoaded());
}

TEST_F(StartUpTest, TakesTheLargerAssetSetAboveAWidthOf1136) {
    width = 1136;
    height = 2000;
    boot();
    // Kept as a number, because the restart replaces the app that holds the texture.
    const double smallWidth = app().bgTexture->width();
    EXPECT_EQ(Main::scaleFactor, 2);

    width = 1137;
    restart();
    EXPECT_EQ(Main::scaleFactor, 4);
    EXPECT_EQ(app().bgTexture->width(), 2 * smallWidth);
}

TEST(StartUpPictureTest, SuitsTheScreen) {
    // Heights of 1.35 and 1.36 times the width fall on either side of the bound between 3_4 and
    // 9_16. A width of 1000 gets the HD picture in one shape and the plain one in the other.
    const std::tuple<int, int, std::string> cases[] = {
        {1500, 2025, "StartUp_3_4_HD"}, {1000, 1350, "StartUp_3_4"}, {1000, 1360, "StartUp_9_16_HD"},
        {320, 480, "StartUp_2_3_HD"},   {799, 1400, "StartUp_9_16"},
    };
    for (const auto& [width, height, picture] : cases) {
        EXPECT_EQ(Main::startUpPictureFor(width, height), picture) << width << " x " << height;
    }
}

TEST_F(StartUpTest, WithoutTheWebAsksThreeTimesForTheConfigurationAndGoesOn) {
    host().web().setOnline(false);
    boot();
    // Long enough for all the retries, and for a fourth request to show up if there were one.
    run(30);
    EXPECT_THAT(requestsTo("/parse/config"), SizeIs(3));
    EXPECT_EQ(screen().name, "mainMenu");
}

TEST_F(StartUpTest, SplitsTheRemoteConfiguration) {
    launch();
    const auto parse = [](const char* json) { ExternalConfigPraser::parseConfig(*valueFromJson(json)); };
    parse(R"({"params": {"config_android": {"a": 1}, "config_ios": {"a": 2}, "chest_event_config": {"b": 3}}})");
    parse(R"({"error": "no"})");
    // The Android part was taken and not the iOS one, and the error answer after it changed
    // nothing.
    EXPECT_EQ(Main::REMOTE_CONFIG["a"], Value(1));

    // A null event configuration keeps the old one, while an empty object, as below, replaces it.
    // The missing Android part clears REMOTE_CONFIG.
    parse(R"({"params": {"chest_event_config": null}})");
    EXPECT_TRUE(Main::REMOTE_CONFIG.isNull());
    EXPECT_EQ(Main::ChestEventConfig["b"], Value(3));

    parse(R"({"params": {"chest_event_config": {}}})");
    EXPECT_TRUE(Main::ChestEventConfig["b"].isNull());
}

TEST_F(StartUpTest, AMissingOrDamagedFileEndsTheStartAndIsNamed) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"assets/levels.xml", std::nullopt},
        {"assets/levels.xml", "<data/>"},
        {"assets/localization.xml", "<LocalisedText"},
        {"assets/2x/common/common.png", std::nullopt},
        {"assets/library.json", "{"},
        {"assets/fonts/RequenaPro.xml", "font"},
        {"assets/mainMenu/library.json", std::nullopt},
    };
    for (const auto& [path, content] : cases) {
        // Replaces the patches of the case before, so each launch meets just one bad file.
        install->patches = {{path, content}};
        launch();
        run(3);
        EXPECT_THAT(Main::instance().failure(), Optional(HasSubstr(path)));
        EXPECT_TRUE(host().isExitRequested()) << path;
        shutDown();
        takeProblems();
    }
}

TEST_F(StartUpTest, TakesTheDevicesLanguageOnce) {
    language = "nl-BE";
    boot();
    EXPECT_EQ(getText("TXT_Language"), "Nederlands");
    EXPECT_EQ(Main::CONFIG().notifications->texts.at(9), getText("local_notif_4"));
    EXPECT_FALSE(app().isNotFirstLaunch());

    language = "de";
    restart();
    EXPECT_EQ(Language::current, Language::dut_lang);
    EXPECT_TRUE(app().isNotFirstLaunch());

    // With the flag cleared, the next start takes the device's language again and sets the flag
    // once more.
    appData().setSavedField("languageUpdated", false);
    restart();
    EXPECT_EQ(Language::current, Language::ger_lang);
    EXPECT_EQ(saveStore().flushed["languageUpdated"], Value(true));
}

TEST_F(StartUpTest, AsksForPrivacyFirstAndThenForConsentInsideTheRegion) {
    interceptor = [](const WebRequest& request) {
        return request.url.ends_with("isGDPR") ? WebRouter::Fate{.answer = WebResponse{200, R"({"result": true})"}}
                                               : WebRouter::Fate{};
    };
    boot(Privacy::NotAccepted);
    run(1);
    // Equal counts mean that the configuration is all that was asked of the server before the
    // player accepted.
    EXPECT_EQ(requestsTo("/parse/").size(), requestsTo("/parse/config").size());
    EXPECT_FALSE(app().fbManager);

    int acceptances = 0;
    Main::acceptedPPEvent().addListener([&] { ++acceptances; });
    choose(1);
    run(1);
    EXPECT_EQ(acceptances, 1);
    EXPECT_TRUE(app().fbManager);
    EXPECT_TRUE(appData().PRIVACY_wasCheckedForGDPRRegion);
    choose(3);
    EXPECT_TRUE(OVMobileUtils::isConsentAsked());

    restart();
    run(1);
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_THAT(requestsTo("isGDPR"), SizeIs(1));
}

} // namespace

} // namespace pelmora
