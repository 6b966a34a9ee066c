/*
 * Draws small scenes in an offscreen window and checks single pixels of the result. Each test
 * builds its scene on the stage and calls draw, which paints the display and keeps the picture;
 * shows then reads that picture, so it has to come after draw.
 */
#include "desktop/Window.h"
#include "display/ColorMatrixFilter.h"
#include "display/Display.h"
#include "display/Image.h"
#include "display/MeshBatch.h"
#include "display/Texture.h"
#include "headless/HeadlessHost.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <numbers>

namespace pelmora {
namespace {

struct RendererTest : testing::Test {
    static constexpr int SIDE = 200;

    // Fields are built in this order, so the host exists before display() is asked for its stage,
    // and it is destroyed after the window.
    HeadlessHost host{{.width = SIDE, .height = SIDE}};
    Window window{Window::Kind::Offscreen, SurfaceSize{SIDE, SIDE}};
    Stage& stage = display().stage();
    Bitmap picture;

    /// A plain 40 x 40 image.
    std::shared_ptr<Image> addImage(Point place, std::vector<std::uint8_t> pixel) {
        // The picture is a single pixel, which the scale of 40 stretches to the full size.
        auto image = stage.addChild(
            make<Image>(std::make_shared<Texture>(platform().graphics->createPicture({1, 1, std::move(pixel)}))));
        image->setScale(40);
        image->setPosition(place);
        return image;
    }

    void draw() {
        display().paint();
        picture = window.takePicture(display().drawList());
    }

    testing::AssertionResult shows(int x, int y, Color expected) const {
        const std::uint8_t* pixel = &picture.pixels[static_cast<std::size_t>(y * SIDE + x) * 4];
        const int error = std::max({std::abs(pixel[0] - redOf(expected)), std::abs(pixel[1] - greenOf(expected)),
                                    std::abs(pixel[2] - blueOf(expected))});
        // Each channel may be off by 2, which leaves room for rounding.
        return error <= 2 ? testing::AssertionSuccess()
                          : testing::AssertionFailure() << fmt::format("{:06X}", rgb(pixel[0], pixel[1], pixel[2]));
    }
};

TEST_F(RendererTest, TintAlphaOffsetAndFilterGiveTheRightColours) {
    addImage({0, 0}, {200, 100, 50, 255})->setColor(0x80FF00);
    addImage({50, 0}, {255, 255, 255, 128})->setAlpha(0.5);
    addImage({100, 0}, {100, 100, 100, 255})->setColorOffset({50, -50, 0});
    const auto grey = std::make_shared<ColorMatrixFilter>();
    grey->adjustBrightness(0.2).tint(WHITE);
    const auto branch = stage.addChild(make<Sprite>());
    branch->addChild(addImage({150, 0}, {255, 0, 0, 255}));
    branch->setFilter(grey);
    stage.addChild(make<Quad>(40, 40, 0x0000FF))->setY(50);
    draw();
    // The tint multiplies each channel: 200 * 128 / 255 = 100, 100 * 255 / 255 = 100 and 50 * 0 =
    // 0.
    EXPECT_TRUE(shows(20, 20, rgb(100, 100, 0)));
    // Alpha 128 halved again leaves about a quarter of white over black, 64.
    EXPECT_TRUE(shows(70, 20, rgb(64, 64, 64)));
    // The offset is added to each channel: 100 + 50, 100 - 50 and 100 + 0.
    EXPECT_TRUE(shows(120, 20, rgb(150, 50, 100)));
    // Brightness adds 0.2 * 255 = 51, and red's share of the grey is the other 76.
    EXPECT_TRUE(shows(170, 20, rgb(127, 127, 127)));
    EXPECT_TRUE(shows(20, 70, 0x0000FF));
}

TEST_F(RendererTest, SkewAndClippingCoverTheRightPixels) {
    const auto leaning = stage.addChild(make<Quad>(20, 80));
    leaning->setX(80);
    leaning->setSkewX(std::numbers::pi / 4);
    const auto cut = stage.addChild(make<Sprite>());
    cut->setY(100);
    cut->setClipRect(Rect{10, 10, 30, 30});
    cut->addChild(make<Quad>(100, 100));
    draw();
    // At 45 degrees a row moves left by its distance from the top, so row 50 covers x from 30 to
    // 50 instead of 80 to 100.
    EXPECT_TRUE(shows(40, 50, WHITE));
    EXPECT_TRUE(shows(90, 50, BLACK));
    // The clip moves with its sprite and covers x from 10 to 40 and y from 110 to 140, far edges
    // excluded. The points are its first and last pixels and two just outside.
    EXPECT_TRUE(shows(10, 110, WHITE));
    EXPECT_TRUE(shows(39, 139, WHITE));
    EXPECT_TRUE(shows(40, 120, BLACK));
    EXPECT_TRUE(shows(20, 109, BLACK));
}

// 200 * 200 quads of four corners make 160000 vertices, while 16 bits count to 65536. The last
// quad is the one checked, as it lies far beyond that limit.
TEST_F(RendererTest, ABatchOfMoreVerticesThanSixteenBitsCountIsDrawnWhole) {
    const auto batch = stage.addChild(make<MeshBatch>());
    const auto dot = make<Quad>(1, 1, 0x00FF00);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            dot->setPosition(x, y);
            batch->addMesh(*dot);
        }
    }
    draw();
    EXPECT_TRUE(shows(SIDE - 1, SIDE - 1, 0x00FF00));
}

} // namespace
} // namespace pelmora
