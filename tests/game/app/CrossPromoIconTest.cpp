/*
 * Follows the cross-promotion icon from having nothing to show to being placed and tapped. The web
 * is answered by an interceptor, and the promoted game comes from a remote configuration set by
 * the test. The icon must be created after that configuration and its pictures have arrived, and
 * positioned again whenever the banner's height changes.
 */
#include "game/app/CrossPromoIcon.h"

#include "game/app/AppLayers.h"
#include "services/OVMobileUtils.h"
#include "support/GameTest.h"

namespace pelmora {

namespace {

class CrossPromoIconTest : public GameTest {};

TEST_F(CrossPromoIconTest, ShowsOnlyAPromotedGameAndKeepsClearOfTheBanner) {
    interceptor = [this](const WebRequest& request) {
        const bool isPicture = request.url.ends_with(".png") || request.url.ends_with(".jpg");
        // Any picture is answered with one from the install; everything else gets a 404.
        return WebRouter::Fate{.answer =
                                   isPicture ? WebResponse{200, *install->read("assets/icon.png")} : WebResponse{404}};
    };
    boot();
    // With no promoted game configured, the icon stays uninitialised.
    EXPECT_FALSE(make<CrossPromoIcon>(appLayers().superDialog)->isInited());

    OVMobileUtils::setRemoteConfig(*valueFromJson(R"({"promoGames": ["other"], "promoIDs": ["other.id"]})"));
    // Gives the picture requests time to be answered before the icon is built.
    run(1);
    const auto icon = make<CrossPromoIcon>(appLayers().superDialog);
    ASSERT_TRUE(icon->isInited());
    icon->setPositions();
    const Rect aboveBanner = icon->content->bounds();
    EXPECT_NEAR(aboveBanner.width, 190, 1e-6);
    EXPECT_NEAR(aboveBanner.right(), Main::stageWidth - 16, 1e-6);
    // The icon keeps 16 from the right edge and 16 above the banner. Without ads the banner's
    // height drops out, but the icon moves down only when it is positioned again.
    EXPECT_NEAR(aboveBanner.bottom(), Main::stageHeight - app().bottomAdHeight() - 16, 1e-6);

    app().disableAds();
    icon->setPositions();
    EXPECT_NEAR(icon->content->bounds().bottom(), Main::stageHeight - 16, 1e-6);
    tap(*icon->content);
    EXPECT_TRUE(hasPlayed("ClickS"));
}

} // namespace

} // namespace pelmora
