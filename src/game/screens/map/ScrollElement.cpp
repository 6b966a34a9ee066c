/*
 * Builds the scrolling map and keeps its tap areas in step with the window. The level layer stacks
 * the lower batch, the buttons and the upper batch, and is then moved down so that the path, which
 * climbs into negative y, starts below the clouds. Each scroll event makes `updateButtons` drop
 * the buttons out of range and add the missing ones; a tap on one leaves through `onButtonPress`.
 */
#include "game/screens/map/ScrollElement.h"

#include "framework/display/ImageUtil.h"
#include "game/app/AppData.h"
#include "game/screens/map/CustomScrollContainer.h"
#include "game/screens/map/LevelPath.h"
#include "game/screens/map/LevelPositions.h"
#include "game/ui/Layout.h"
#include "game/ui/StageEdges.h"
#include "game/ui/buttons/ButtonUtil.h"
#include "game/ui/buttons/ImageButtons.h"

namespace pelmora {
namespace {

using LevelPositions::getPositionByNum;

constexpr double ROOM_ABOVE = 500; // For the clouds.
constexpr double ROOM_BELOW = 380; // For the cat and the buttons.

// The path climbs evenly from one block of levels to the next, and wanders within a block.
constexpr int BLOCK_LEVELS = 8;
// Level 9 is the first of the second block and lies at y = -746, so a block is 746 high.
constexpr double BLOCK_HEIGHT = -getPositionByNum(BLOCK_LEVELS + 1).y;

} // namespace

void ScrollElement::build() {
    View::build();
    createContent(_target.lock());
    _container = content->addChild(make<CustomScrollContainer>());
    Sprite& scrolled = _container->content();
    createLevels();

    const auto clouds = scrolled.addChild(makeImage("clouds", app().levelPackAtlas));
    clouds->setScale(Main::stageWidth / clouds->width());

    // The height is that of the filled batches, so `createLevels` must have run. From here on the
    // layer's y is where level 1's corner lies in the content.
    _levelLayer->setY(_levelLayer->height() + adaptSize(ROOM_ABOVE + safeTop()));
    const double end = _levelLayer->y() + adaptSize(LevelPackButton::SIZE + ROOM_BELOW + stageBottom() - safeBottom());
    // The empty image stretches the content down to `end`, so that the room below level 1 can be
    // scrolled into view.
    scrolled.addChild(make<Image>())->setY(end);

    scrollToStart(end);
    _container->scrollEvent.addListener(this, &ScrollElement::updateButtons);
    // The listener was added after the first scroll, so the first buttons are made by hand.
    updateButtons();
}

void ScrollElement::createLevels() {
    _levelLayer = _container->content().addChild(make<Sprite>());
    const auto lower = _levelLayer->addChild(ImageUtil::createMeshBatchSafe(false));
    _buttonLayer = _levelLayer->addChild(make<Sprite>());
    const auto upper = _levelLayer->addChild(ImageUtil::createMeshBatchSafe(false));
    // The batches must let touches through: the upper one lies over the buttons.
    lower->setTouchable(false);
    upper->setTouchable(false);
    drawLevelPath(*lower, *upper);
    _lastOpenLevel = std::min(appData().maxDoneLevel + 1, AppData::LEVEL_COUNT);
}

void ScrollElement::scrollToStart(double contentHeight) {
    // A number past the last level falls back to the furthest level won, as -1 does.
    const bool isGiven = _fromLevelNum != -1 && _fromLevelNum <= AppData::LEVEL_COUNT;
    const int level = isGiven ? _fromLevelNum : appData().maxDoneLevel;
    // Places above level 1 are negative, so this moves the window up. Level 13 lies at -1155 and
    // opens the map that far above its bottom end; level 12 still opens at the end.
    const double climb = level > MIN_LEVEL_CENTER_SCROLL ? adaptSize(getPositionByNum(level).y) : 0;
    _container->setScrollPosition(contentHeight + climb - Main::stageHeight);
}

void ScrollElement::updateButtons() {
    // The heights above level 1 of the window's edges.
    const double top = DeviceAdapt::deAdaptsize(_levelLayer->y() - _container->scrollPosition());
    const double bottom = top - stageBottom();
    // With `bottom` at 1600 this gives 2 * 8 = 16, not 17, because a block's eighth level lies 1
    // above the next block's first: 16 at 1493, 17 at 1492.
    const int first = std::max(toInt(bottom / BLOCK_HEIGHT) * BLOCK_LEVELS, 1);
    // An icon hangs down from its corner, so one that starts up to `SIZE` above the window still
    // counts. If the sum is 3200, the range ends at (4 + 1) * 8 = 40, or at the last open level if
    // that is lower.
    const int last = std::min((toInt((top + LevelPackButton::SIZE) / BLOCK_HEIGHT) + 1) * BLOCK_LEVELS, _lastOpenLevel);

    std::erase_if(_buttons, [&](const auto& entry) {
        const bool isOut = entry.first < first || entry.first > last;
        if (isOut) {
            entry.second->destroy();
        }
        return isOut;
    });
    for (int levelNum = first; levelNum <= last; ++levelNum) {
        if (auto& button = _buttons[levelNum]; !button) {
            // The button does not exist yet, so the handler keeps the number and looks the button
            // up when tapped.
            const auto onTap = [this, levelNum] { onButtonPress.dispatch(buttonOf(levelNum).get()); };
            button = _buttonLayer->addChild(ButtonUtil::createLevelPackButton(levelNum, getPositionByNum(levelNum),
                                                                              {this, onTap}, app().levelPackAtlas));
        }
    }
}

std::shared_ptr<LevelPackButton> ScrollElement::buttonOf(int levelNum) const {
    const auto found = _buttons.find(levelNum);
    return found != _buttons.end() ? found->second : nullptr;
}

void ScrollElement::addUserIcon(const std::shared_ptr<Sprite>& icon) {
    if (icon->parent() != _levelLayer.get()) {
        _levelLayer->addChild(icon);
    }
}

void ScrollElement::removeUserIcon(const std::shared_ptr<Sprite>& icon) {
    _levelLayer->removeChild(icon, true);
}

void ScrollElement::destroy() {
    onButtonPress.destroy();
    _container->scrollEvent.removeListeners(this);
    View::destroy();
}

} // namespace pelmora
