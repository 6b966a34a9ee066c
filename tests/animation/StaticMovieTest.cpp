/*
 * Builds small libraries from JSON keyframes and checks how static movies turn them into a fixed
 * set of quads. One test reads the quads directly; the other paints the same figure as a playing
 * and as a static movie and holds both to the same pixel colours.
 */
#include "LibraryFixture.h"
#include "desktop/Window.h"

namespace pelmora {
namespace {

using StaticMovieTest = LibraryFixture;

TEST_F(StaticMovieTest, EveryKeyframeOfAnImageOrAStaticMovieIsDrawn) {
    const auto still =
        load({movie("plays", {R"({"ref": "dot"})"}),
              movie("inner", {R"({"ref": "bar", "alpha": 0.5})"}, "isStaticMovie"),
              movie("still",
                    {R"({"ref": "dot", "alpha": 0.5}, {}, {"ref": "dot", "loc": [90, 0], "visible": false})",
                     R"({"ref": "plays"}, {"ref": "lost"})",
                     R"({"ref": "inner", "alpha": 0.5, "greenMultipler": 0.5, "blueMultipler": 0})"},
                    "isStaticMovie")})
            ->createStaticMovie("still");
    still->addMesh(*make<Image>(whiteTexture()));
    // The three quads are the dot, the dot at x = 90 that counts although marked invisible, and
    // the bar inside inner. The playing movie, the missing texture and the added image give none.
    ASSERT_EQ(still->quads().size(), 3U);
    EXPECT_EQ(still->quads()[0].alpha, 0.5);
    // Alpha multiplies through the nesting, 0.5 * 0.5 = 0.25, and half of a green of 255 is 127,
    // or 7F.
    EXPECT_EQ(still->quads()[2].alpha, 0.25);
    EXPECT_EQ(still->quads()[2].color, 0xFF7F00U);
    EXPECT_THAT(still->bounds(), IsRect(0, 0, 100, 20));
    EXPECT_TRUE(console.has("LOG.R: no texture found inside StaticMovie: lost"));
}

TEST_F(StaticMovieTest, NestedPivotsAndSkewsLookTheSamePlayingAndStatic) {
    // A red bar that leans left by 45 degrees about its centre, a green dot beside it; both doubled and turned right.
    const std::vector<std::string> arm{
        R"({"ref": "bar", "pivot": [20, 10], "skew": [0.785398, 0], "tintColor": "#FF0000"})",
        R"({"ref": "dot", "pivot": [5, 5], "loc": [40, 0], "tintColor": "#00FF00"})"};
    const auto bodyShowing = [](const std::string& ref) {
        // Equal skews of a quarter turn act as a rotation, so a point (x, y) of the arm lands at
        // (100 - 2y, 80 + 2x): the dot's centre (40, 0) shows at (100, 160).
        return std::vector{R"({"ref": ")" + ref +
                           R"(", "loc": [100, 100], "pivot": [10, 0], "scale": [2, 2], "skew": [1.570796, 1.570796]})"};
    };
    const auto library =
        load({movie("arm", arm), movie("body", bodyShowing("arm")), movie("stillArm", arm, "isStaticMovie"),
              movie("stillBody", bodyShowing("stillArm"), "isStaticMovie")});
    Window window(Window::Kind::Offscreen, SurfaceSize{SIDE, SIDE});

    for (const char* symbol : {"body", "stillBody"}) {
        SCOPED_TRACE(symbol);
        stage.removeChildren();
        stage.addChild(library->createDisplayObject(symbol));
        display().paint();
        EXPECT_EQ(display().drawList().calls.size(), 1U);
        const Bitmap picture = window.takePicture(display().drawList());
        const auto colorAt = [&](int x, int y) {
            const std::uint8_t* pixel = &picture.pixels[static_cast<std::size_t>(y * SIDE + x) * 4];
            return rgb(pixel[0], pixel[1], pixel[2]);
        };
        EXPECT_EQ(colorAt(100, 160), 0x00FF00U);
        // This point and the next lie past the ends of an unskewed bar, which would span y = 40 to
        // 120, so they are red only if it leans the right way.
        EXPECT_EQ(colorAt(90, 35), 0xFF0000U);
        EXPECT_EQ(colorAt(110, 125), 0xFF0000U);
        EXPECT_EQ(colorAt(110, 40), BLACK);
        EXPECT_EQ(colorAt(90, 120), BLACK);
    }
}

} // namespace
} // namespace pelmora
