/*
 * Checks when a window may draw just what changed, and that its pixels on a real X server then
 * match a frame drawn whole. The choice itself is tested as a table of driver reports. The other
 * tests run once for each Way on a shared VirtualScreen: open makes the window, resize changes it
 * from outside, awaitSize shows frames until SDL knows the new size, and expectWholeFrame compares
 * the pixels. That order matters, as the comparison expects the window to have its new size
 * already.
 */
#include "desktop/Window.h"

#include "desktop/VirtualScreen.h"
#include "display/Display.h"
#include "display/Image.h"
#include "display/Texture.h"
#include "headless/HeadlessHost.h"
#include "platform/Platform.h"

#include <EGL/egl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace pelmora {
namespace {

using Api = Window::DriverReport::Api;
using Keeping = Window::Keeping;

constexpr const char* LLVMPIPE = "llvmpipe (LLVM 15.0.6, 256 bits)";
constexpr const char* INTEL = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
// This name of a graphics card contains "LLVM" too, so that word alone does not mean software.
constexpr const char* AMD = "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)";

TEST(WindowKeepingTest, OnlySoftwareDrawsWhatChanged) {
    struct Case {
        const char* what;
        Window::DriverReport report;
        Keeping expected;
    };
    // A report holds the api, the screen's answer about acceleration if there is one, and the
    // renderer's name. Under GLX an answer of false is enough, even with a name like "virgl";
    // without an answer the name decides. An unknown api gives Not even on llvmpipe, since the
    // name says nothing about how frames reach the screen.
    const std::vector<Case> cases{
        {"offscreen", {Api::Offscreen, std::nullopt, LLVMPIPE}, Keeping::Always},
        {"GLX on llvmpipe", {Api::Glx, false, LLVMPIPE}, Keeping::AcrossSwaps},
        {"GLX on Intel", {Api::Glx, true, INTEL}, Keeping::Not},
        {"GLX on AMD", {Api::Glx, true, AMD}, Keeping::Not},
        {"GLX on llvmpipe, not asked", {Api::Glx, std::nullopt, LLVMPIPE}, Keeping::AcrossSwaps},
        {"GLX on softpipe, not asked", {Api::Glx, std::nullopt, "softpipe"}, Keeping::AcrossSwaps},
        {"GLX on Intel, not asked", {Api::Glx, std::nullopt, INTEL}, Keeping::Not},
        {"GLX on AMD, not asked", {Api::Glx, std::nullopt, AMD}, Keeping::Not},
        {"GLX, the screen's answer before the name", {Api::Glx, false, "virgl"}, Keeping::AcrossSwaps},
        {"EGL on llvmpipe", {Api::Egl, std::nullopt, LLVMPIPE}, Keeping::AcrossSwaps},
        {"EGL on SwiftShader", {Api::Egl, std::nullopt, "Google SwiftShader"}, Keeping::AcrossSwaps},
        {"EGL on AMD", {Api::Egl, std::nullopt, AMD}, Keeping::Not},
        {"EGL on Intel", {Api::Egl, std::nullopt, INTEL}, Keeping::Not},
        {"an unknown way on llvmpipe", {Api::Unknown, std::nullopt, LLVMPIPE}, Keeping::Not},
        {"nothing known", {}, Keeping::Not},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Window::keepingFor(test.report), test.expected) << test.what;
    }
}

/// How a window can show its frames on X11.
struct Way {
    // Becomes part of the test's name, so gtest accepts just letters, digits and underscores.
    const char* name;
    bool isEgl;
    bool isDrawnWhole; ///< As on a graphics card.
};

// Its channels all differ, so swapped channels would be noticed as well as black gaps.
constexpr Color BACKGROUND = 0x336699;

// Moves each edge outwards by the given amount, or inwards if it is negative: 10..30 grown by -1
// is 11..29.
Rect grown(const Rect& rect, double by) {
    return Rect::fromEdges(rect.x - by, rect.y - by, rect.right() + by, rect.bottom() + by);
}
constexpr double MARKER = 16;

/// A real window on an X server of its own, sized as a window manager would, and read back from the server after each
/// change: what it shows must be what a whole frame gives at that size.
class WindowOnScreenTest : public testing::TestWithParam<Way> {
protected:
    // One server serves the whole suite, all four ways included, so windows of successive tests
    // meet on the same screen.
    static void SetUpTestSuite() { screen = std::make_unique<VirtualScreen>(); }
    static void TearDownTestSuite() { screen.reset(); }

    // Catches errors that arrive after the last check in expectWholeFrame.
    void TearDown() override { EXPECT_THAT(VirtualScreen::takeErrors(), testing::IsEmpty()); }

    /// A surface of a background, a picture and a marker that moves from frame to frame.
    void open(SurfaceSize size) {
        // Has to be set before the window is made, because SDL reads it while setting up OpenGL.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, GetParam().isEgl ? "1" : "0");
        host.emplace(HeadlessOptions{.width = size.width, .height = size.height});
        const double width = size.width;
        const double height = size.height;
        display().stage().addChild(make<Quad>(width, height, BACKGROUND));
        const auto picture = platform().graphics->createPicture(
            {2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 128}});
        auto image = display().stage().addChild(make<Image>(std::make_shared<Texture>(picture)));
        // The picture is 2 x 2, so it covers width / 3 each way. On a 270 x 480 surface that is 90
        // x 90 at 45, 80, the same area that pictureBounds records.
        image->setScale(width / 6);
        image->setPosition(width / 6, height / 6);
        pictureBounds = Rect{width / 6, height / 6, width / 3, width / 3};
        marker = display().stage().addChild(make<Quad>(MARKER, MARKER, WHITE));
        // Overrules the driver's report, so that software rendering takes the path of a graphics
        // card.
        const auto drawnWhole = [](const Window::DriverReport& /*report*/) { return Keeping::Not; };
        window.emplace(Window::Kind::OnScreen, size,
                       GetParam().isDrawnWhole ? Window::KeepingChoice(drawnWhole) : Window::keepingFor);
        // The new window's context is the current one, which is how its SDL window is found.
        sdlWindow = SDL_GL_GetCurrentWindow();
        // Proves that the hint took effect; otherwise the EGL cases could pass while running on
        // GLX.
        EXPECT_EQ(eglGetCurrentContext() != EGL_NO_CONTEXT, GetParam().isEgl);
        // Only GLX can ask the screen; both name the renderer.
        EXPECT_EQ(window->driver().api, GetParam().isEgl ? Api::Egl : Api::Glx);
        EXPECT_EQ(window->driver().isAccelerated, GetParam().isEgl ? std::nullopt : std::optional(false));
        EXPECT_THAT(window->driver().renderer, testing::HasSubstr("llvmpipe"));
        EXPECT_EQ(window->keeping(), GetParam().isDrawnWhole ? Keeping::Not : Keeping::AcrossSwaps);
    }

    /// Frames as the desktop host shows them, with the marker a little further each time.
    void showFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // Pumping is what lets SDL take in a new window size. The events themselves are then
            // dropped, as nothing here reads them and the queue would fill up.
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            const double width = window->surfaceSize().width;
            // Moves 3 units a frame within the middle half of the width. At width 270 it runs from
            // 67.5 to below 202.5 and starts over every 45 frames.
            marker->setPosition(width / 4 + std::fmod(3.0 * ++framesShown, width / 2),
                                window->surfaceSize().height * 2 / 3.0);
            display().paint();
            window->show(display().drawList());
        }
    }

    void resize(int width, int height) { screen->place(sdlWindow, 0, 0, width, height); }

    /// Shows frames until SDL has heard of the window's new size.
    void awaitSize(int width, int height) {
        // The resize reaches SDL as an event at some later time, so the wait is bounded by a clock
        // and not by a number of frames.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int shownWidth = 0;
        int shownHeight = 0;
        for (; std::chrono::steady_clock::now() < giveUp; std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            showFrames(1);
            SDL_GetWindowSize(sdlWindow, &shownWidth, &shownHeight);
            if (shownWidth == width && shownHeight == height) {
                return;
            }
        }
        FAIL() << "the window stayed " << shownWidth << "x" << shownHeight;
    }

    /// After a few frames drawn as the window draws them, the window shows what it shows when drawn whole, and that
    /// is the surface letterboxed in a window of that size.
    void expectWholeFrame(int width, int height) {
        // Several frames in a row, so that a window that draws changes has earlier frames to build
        // on and old marker places to clean up.
        showFrames(4);
        const Bitmap shown = VirtualScreen::picture(sdlWindow);
        window->forgetPicture();
        // Shows the same draw list again without painting, so the marker stays put and a
        // difference can come only from how the window drew.
        window->show(display().drawList());
        const Bitmap whole = VirtualScreen::picture(sdlWindow);
        ASSERT_EQ(whole.width, width);
        ASSERT_EQ(whole.height, height);
        const auto differs = std::ranges::mismatch(shown.pixels, whole.pixels);
        if (differs.in1 != shown.pixels.end()) {
            // Four bytes make a pixel. In a window 270 wide, byte 4330 belongs to pixel 1082,
            // which is 2, 4.
            const auto at = (differs.in1 - shown.pixels.begin()) / 4;
            ADD_FAILURE() << "what was shown differs from the whole frame at " << at % width << ", " << at / width;
        }
        expectLetterboxed(whole);
        EXPECT_THAT(VirtualScreen::takeErrors(), testing::IsEmpty());
    }

    /// Black around the surface, and the background wherever neither the picture nor the marker can reach.
    void expectLetterboxed(const Bitmap& picture) const {
        const SurfaceSize surface = window->surfaceSize();
        // The smaller ratio makes the whole surface fit. For 270 x 480 in a 400 x 560 window it is
        // 560 / 480 = 1.167, which gives a width of 315 and bars of 42.5 at the sides.
        const double scale = std::min(1.0 * picture.width / surface.width, 1.0 * picture.height / surface.height);
        const Point origin{(picture.width - surface.width * scale) / 2, (picture.height - surface.height * scale) / 2};
        const Rect fitted{origin.x, origin.y, surface.width * scale, surface.height * scale};
        const Rect markerBounds{marker->x(), marker->y(), MARKER, MARKER};
        // Two window pixels turned into surface units, plus one unit, to keep clear of blended
        // edges. At scale 2 it is 2 units.
        const double margin = 2 / scale + 1;
        int wrong = 0;
        std::string first;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // A pixel is judged by its middle, which is then mapped back onto the surface.
                const Point centre{x + 0.5, y + 0.5};
                const Point onSurface = (centre - origin) * (1 / scale);
                // Pixels within one of the surface's edge are neither outside nor background and
                // go unchecked, since an edge such as 42.5 falls inside a pixel.
                const bool isOutside = !grown(fitted, 1).contains(centre);
                const bool isBackground = grown(fitted, -1).contains(centre) &&
                                          !grown(pictureBounds, margin).contains(onSurface) &&
                                          !grown(markerBounds, margin).contains(onSurface);
                if (!isOutside && !isBackground) {
                    continue;
                }
                const Color expected = isOutside ? BLACK : BACKGROUND;
                const std::uint8_t* pixel = &picture.pixels[static_cast<std::size_t>(y * picture.width + x) * 4];
                // The count goes up only for a wrong pixel, and it is 0 only at the first, so that
                // one is kept for the message.
                if (rgb(pixel[0], pixel[1], pixel[2]) != expected && wrong++ == 0) {
                    first = fmt::format("{}, {} is {:06X}", x, y, rgb(pixel[0], pixel[1], pixel[2]));
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels out of place in " << picture.width << "x" << picture.height << ", first "
                            << first;
    }

    inline static std::unique_ptr<VirtualScreen> screen;
    // Filled by open. The window is declared after the host and so is destroyed before it.
    std::optional<HeadlessHost> host;
    std::optional<Window> window;
    // Belongs to the window and must not be destroyed here.
    SDL_Window* sdlWindow = nullptr;
    std::shared_ptr<Quad> marker;
    // In surface units, like the marker's position.
    Rect pictureBounds;
    int framesShown = 0;
};

TEST_P(WindowOnScreenTest, ShowsTheWholeFrameAtEachSizeThatItIsGiven) {
    open({270, 480});
    resize(270, 480);
    awaitSize(270, 480);
    expectWholeFrame(270, 480);
    struct Step {
        const char* what;
        int width;
        int height;
    };
    // Each step starts from the size before it. For a 270 x 480 surface the bars change sides on
    // the way: left and right at 400 x 560, above and below at 300 x 560.
    const std::vector<Step> steps{
        {"a pixel taller", 270, 481},
        {"a pixel wider", 271, 481},
        {"larger", 400, 720},
        {"shorter", 400, 560},
        {"narrower", 300, 560},
        {"smaller", 240, 400},
        {"full screen", VirtualScreen::WIDTH, VirtualScreen::HEIGHT},
        {"back from full screen", 240, 400},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        resize(step.width, step.height);
        awaitSize(step.width, step.height);
        expectWholeFrame(step.width, step.height);
    }
}

TEST_P(WindowOnScreenTest, ShowsTheWholeFrameWhenSizedAsItAppears) {
    open({270, 480});
    // The size changes before the first frame, and the frames that follow are shown without
    // waiting for SDL to hear of it.
    resize(360, 500);
    showFrames(2);
    awaitSize(360, 500);
    expectWholeFrame(360, 500);
}

TEST_P(WindowOnScreenTest, ShowsTheWholeFrameWhenSizedAfterItsFirstFrame) {
    open({270, 480});
    // Here one frame is out at the old size, so nothing of it may remain at the new one.
    showFrames(1);
    resize(300, 650);
    awaitSize(300, 650);
    expectWholeFrame(300, 650);
}

TEST_P(WindowOnScreenTest, ShowsASurfaceSmallerThanTheLeastWindow) {
    // The least size of a window makes this one taller than its surface from the start.
    open({300, 300});
    // At scale 1 this leaves bars of 10 pixels above and below.
    resize(300, 320);
    awaitSize(300, 320);
    expectWholeFrame(300, 320);
}

// Both ways of showing frames are paired with both ways of drawing, and the names replace gtest's
// numbers in the output.
INSTANTIATE_TEST_SUITE_P(Ways, WindowOnScreenTest,
                         testing::Values(Way{"GlxDrawingWhatChanged", false, false},
                                         Way{"EglDrawingWhatChanged", true, false}, Way{"GlxDrawnWhole", false, true},
                                         Way{"EglDrawnWhole", true, true}),
                         [](const testing::TestParamInfo<Way>& way) { return std::string(way.param.name); });

} // namespace
} // namespace pelmora
