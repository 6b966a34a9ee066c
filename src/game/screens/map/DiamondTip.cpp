/*
 * Shows a tip over the level map: a dark cover with a window at the diamond counter, and a panel
 * that drops in from above. build() creates both and animates them in; startHide() runs the way
 * back and ends in destroy(). Both directions use _panelHeight, since the panel waits exactly its
 * own height above the top edge.
 */
#include "game/screens/map/DiamondTip.h"

#include "animation/movie/StaticMovie.h"
#include "display/Display.h"
#include "game/ui/Frames.h"
#include "game/ui/Language.h"
#include "game/ui/Layout.h"
#include "game/ui/StageEdges.h"
#include "game/ui/buttons/ButtonUtil.h"
#include "game/ui/plates/DiamondCounter.h"

namespace pelmora {
namespace {

constexpr double TIME = 0.5;
constexpr double DELAY = 0.5;

constexpr double PANEL_TOP = 280;
constexpr double MIN_PANEL_HEIGHT = 300;
constexpr double MARGIN = 60;
constexpr BlockStyle TEXT_STYLE{.size = 52, .maxWidth = DESIGN_WIDTH - 220};

} // namespace

void DiamondTip::build() {
    View::build();
    createContent();
    createCover();
    createPanel();

    _cover->setAlpha(0);
    globalClock().tween(_cover, TIME).delay(DELAY).alpha(1);
    _panel->setY(-_panelHeight);
    globalClock().tween(_panel, TIME).delay(DELAY).y(adaptSize(safeTop() + PANEL_TOP)).ease(Ease::OutBack);
}

void DiamondTip::createCover() {
    _cover = content->addChild(make<Sprite>());
    const auto tint = addStaticMovie(*_cover, "tint_levelmap_e2Mc", {0, platesTop()});
    tint->setX(DiamondCounter::positionX());

    const auto addBlock = [this](const Rect& area) {
        auto block = _cover->addChild(makeImage("blackBack"));
        block->setPosition(area.x, area.y);
        block->setWidth(area.width);
        block->setHeight(area.height);
        block->setTouchable(true);
        return block;
    };
    // The tint picture covers only the window, so four blocks fill the stage around it: full-width
    // strips above and below, and two side pieces between them.
    const Rect window = tint->bounds();
    addBlock(Rect::fromEdges(0, 0, Main::stageWidth, window.y));
    addBlock(Rect::fromEdges(0, window.y, window.x, window.bottom()));
    addBlock(Rect::fromEdges(window.right(), window.y, Main::stageWidth, window.bottom()));
    addBlock(Rect::fromEdges(0, window.bottom(), Main::stageWidth, Main::stageHeight));
    // The fifth block is invisible but still touchable, so the counter can be seen while taps on
    // it are taken.
    addBlock(window)->setAlpha(0);
}

void DiamondTip::createPanel() {
    const auto text = makeTextBlock(getText(Language::tips_diomonds), TEXT_STYLE);
    const double width = text->width() + adaptSize(4 * MARGIN);
    // Leaving adaptSize aside, text 150 high needs 150 + 120 = 270 and gets the minimum of 300;
    // text 250 high gets 370.
    _panelHeight = std::max(text->height() + adaptSize(2 * MARGIN), adaptSize(MIN_PANEL_HEIGHT));

    _panel = content->addChild(make<Sprite>());
    _panel->setX((Main::stageWidth - width) / 2);
    addDialogFrame(*_panel, width, _panelHeight, 0.5);
    _panel->addChild(text)->setPosition(width / 2, _panelHeight / 2);

    const auto close =
        _panel->addChild(ButtonUtil::createButton("btn_red2Bg", "closeSign", Point{0, -26}, {this, [this] {
                                                                                                 playClick();
                                                                                                 startHide();
                                                                                             }}));
    close->setX(width - close->width() / 2);
    addLiveContent(close);
}

// May be called while the tip is still coming in, so the running tweens are dropped first;
// otherwise two would pull at the same property. The panel stops taking touches, so a second tap
// on the close button can't start this again.
void DiamondTip::startHide() {
    _panel->setTouchable(false);
    globalClock().removeTweens(_cover);
    globalClock().removeTweens(_panel);
    globalClock().tween(_cover, TIME).alpha(0);
    globalClock().tween(_panel, TIME).y(-_panelHeight).ease(Ease::InBack).onComplete(this, &DiamondTip::destroy);
}

// Also runs when the owner frees the tip midway, so the tweens are removed before the view goes.
void DiamondTip::destroy() {
    globalClock().removeTweens(_cover);
    globalClock().removeTweens(_panel);
    View::destroy();
}

} // namespace pelmora
