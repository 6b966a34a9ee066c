#include "bot/BoardTouches.h"
#include "desktop/Window.h"
#include "display/Display.h"
#include "game/board/TileCodes.h"
#include "game/dialogs/level/PauseDialog.h"
#include "game/screens/LevelScreen.h"
#include "support/PlayTest.h"

#include <SDL.h>

namespace pelmora {
namespace {

/// A camera on the game that draws each frame twice: only what changed since the frame before, and then whole.
class DrawnByDamageTest : public PlayTest {
protected:
    Window window{Window::Kind::Offscreen, SurfaceSize{540, 960}};
    int framesCompared = 0;

    /// Runs frames one at a time; after each, both cameras must give the very same pixels.
    void compareFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            host().runFrames(1);
            compareNow();
        }
    }

    void compareNow() {
        display().paint();
        const DrawList& list = display().drawList();
        const Bitmap fromDamage = window.takePicture(list);
        window.forgetPicture();
        const Bitmap fromWhole = window.takePicture(list);
        ++framesCompared;
        const auto differs = std::ranges::mismatch(fromDamage.pixels, fromWhole.pixels);
        if (differs.in1 != fromDamage.pixels.end()) {
            const auto at = (differs.in1 - fromDamage.pixels.begin()) / 4;
            FAIL() << "frame " << framesCompared << " differs at " << at % 540 << ", " << at / 540;
        }
    }

    /// The size that a player drags the window to.
    void resize(int width, int height) {
        // Drawing makes the window's context the current one.
        window.takePicture(display().drawList());
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
    }
};

TEST_F(DrawnByDamageTest, WhatChangedIsDrawnAsTheWholeFrameWouldBe) {
    launch();
    play("settle; map; settle");
    compareNow();
    play("drag 270 300 270 800");
    compareFrames(90);

    // Two colour bombs side by side: the whole board goes, and what falls into its place makes cascades.
    LevelData level = appData().playableLevelsData.at(29);
    level.num = 99;
    level.tileMatrix.at(4).at(3) = level.tileMatrix.at(4).at(4) = TilesInfo::TILE_COLOR;
    appData().playableLevelsData.push_back(level);
    appData().levelNum = level.num;
    app().changeScreen<LevelScreen>();
    waitForScreen();
    compareFrames(30);
    swipeCells(host(), {4, 3}, {4, 4});
    for (int frame = 0; frame < 1200 && (frame < 20 || !isBoardAtRest()); ++frame) {
        compareFrames(1);
    }
    EXPECT_TRUE(isBoardAtRest());

    const auto pause = screen().openDialog<PauseDialog>();
    compareFrames(60);
    pause->close();
    compareFrames(60);

    host().goToBackground();
    compareFrames(10);
    host().comeToForeground();
    compareFrames(30);

    resize(500, 900);
    compareFrames(20);
    resize(540, 960);
    compareFrames(20);
}

} // namespace
} // namespace pelmora
