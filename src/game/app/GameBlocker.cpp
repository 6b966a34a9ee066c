/*
 * Raises a touchable black sheet and a looping animation on the `superDialog` layer, and takes
 * both down on request or when time runs out. Both ways, and a fresh `createBlock`, go through
 * `destroyBlock`, which leaves the two members null.
 */
#include "game/app/GameBlocker.h"

#include "animation/MovieCreators.h"
#include "display/Display.h"
#include "game/app/AppLayers.h"
#include "game/app/Application.h"
#include "game/app/Main.h"

namespace pelmora {

namespace {

constexpr double LONGEST_BLOCK = 7;
constexpr double IPHONE_SCALE = 1.25;

} // namespace

void GameBlocker::createBlock() {
    // Also cancels the earlier block's timer. If a block were raised again after 5 s, the old
    // timer would otherwise end the new one 2 s later.
    destroyBlock();
    Sprite& layer = *appLayers().superDialog;

    _backBlack = layer.addChild(
        ImageUtil::createSquare("blackBack", 0, 0, Main::stageWidth, Main::stageHeight, false, *commonAtlas()));
    _backBlack->setTouchable(true);

    _loadingAnimation = layer.addChild(ImageUtil::createLoopPlayMovie("adsLoading", *app().animLib));
    _loadingAnimation->alignPivot();
    _loadingAnimation->setPosition(Main::stageWidth / 2, Main::stageHeight / 2);
    _loadingAnimation->setScale(Main::isiPhone ? IPHONE_SCALE : 1);
    globalClock().add(_loadingAnimation);

    addDelayedCall(globalClock(), LONGEST_BLOCK, &GameBlocker::destroyBlock);
}

void GameBlocker::destroyBlock() {
    removeAllDelayedCalls();
    freeImageObject(std::exchange(_backBlack, nullptr));
    freeMovieObject(std::exchange(_loadingAnimation, nullptr));
}

} // namespace pelmora
