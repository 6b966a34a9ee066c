/*
 * Gives display tests a small square host, a fixed scale factor and an atlas of plain regions,
 * along with matchers and printers for geometry. The members build on each other in the order of
 * their declaration: the stage and the atlas's texture need the host's display and graphics.
 */
#pragma once

#include "display/Display.h"
#include "display/Texture.h"
#include "framework/device/DeviceAdapt.h"
#include "headless/HeadlessHost.h"
#include "platform/Platform.h"
#include "support/ConsoleRecorder.h"

#include <gmock/gmock.h>

#define EXPECT_FAILS_WITH(statement, message)                                                                          \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::exception>(testing::Eq(message)))

namespace pelmora {

// GoogleTest finds this through the argument's namespace, so it has to stay in `pelmora`.
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '(' << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ')';
}

MATCHER_P4(IsRect, x, y, width, height, "") {
    // The four differences share one tolerance, so errors in several sides add up.
    return std::abs(arg.x - x) + std::abs(arg.y - y) + std::abs(arg.width - width) + std::abs(arg.height - height) <
           1e-6;
}

/// A host at scale factor 4, with a white atlas that holds "dot" (10 x 10), "bar" (40 x 20) and "edge" (10 x 5).
struct FrameworkFixture : testing::Test {
    static constexpr int SIDE = 200;

    // Declared before the host, so it also records what the host prints while it starts and ends.
    ConsoleRecorder console;
    HeadlessHost host{{.width = SIDE, .height = SIDE}};
    Stage& stage = display().stage();
    std::shared_ptr<TextureAtlas> atlas = std::make_shared<TextureAtlas>(whiteTexture());

    FrameworkFixture() {
        DeviceAdapt::setScaleFactor(4);
        atlas->addRegion("dot", {0, 0, 10, 10});
        atlas->addRegion("bar", {10, 0, 40, 20});
        atlas->addRegion("edge", {0, 20, 10, 5});
    }

    // The scale factor is static and would otherwise carry over into the next test.
    ~FrameworkFixture() override { DeviceAdapt::setScaleFactor(0); }

    static std::shared_ptr<Texture> whiteTexture() {
        return std::make_shared<Texture>(
            platform().graphics->createPicture({64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)}));
    }
};

} // namespace pelmora
