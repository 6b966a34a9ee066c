/*
 * Builds a tutorial tip, animates it in and takes it away again. Darkness, arrows and the closing
 * cover hang on `content`, while the text panel sits on the menu layer and has to be removed
 * separately. Closing by the player goes from `onClose` to the tip manager, which calls
 * `destroyTip`; when the panel has slid out, the tip destroys itself and sends `goneEvent`. Tweens
 * on the game clock drive all movement, and those still running must be removed before a part gets
 * new ones or goes away.
 */
#include "game/board/tutorial/Tip.h"

#include "display/Image.h"
#include "display/clock/AnimationClock.h"
#include "framework/text/TextUtil.h"
#include "framework/util/MMath.h"
#include "game/app/Main.h"
#include "game/board/BoardArt.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/tutorial/TipManager.h"
#include "game/ui/buttons/ButtonUtil.h"

#include <fmt/format.h>

#include <algorithm>

namespace pelmora {

namespace {

// In seconds.
constexpr double TIME = 0.5;
constexpr double ENTRANCE_DELAY = 0.5;
constexpr double ARROW_STROKE_TIME = 0.6;

// In design pixels.
constexpr double PANEL_Y = 280;
constexpr double PANEL_HEIGHT = 320;
constexpr double TEXT_MARGIN = 60;
constexpr double TEXT_SIZE = 52;
constexpr double TEXT_LEADING = 20;
constexpr double OK_BUTTON_Y = -26;
// Place of the right-hand arrow, measured from the middle of the swap. The left one takes the
// negated point.
constexpr Point ARROW_PLACE{28, 80};
// How far from the middle an arrow swings out along x, starting from the 28 of its place.
constexpr double ARROW_REACH = 56;

constexpr Color TEXT_COLOR = 0x923333;
constexpr double FRAME_SCALE = 0.5;

/// The frame of a dialog, at half its usual thickness.
void addFrame(Sprite& panel, double width, double height) {
    const Rect corner = boardImage("dialogTopLeft")->bounds();
    const double side = corner.width * FRAME_SCALE;
    const double top = corner.height * FRAME_SCALE;
    const auto addPiece = [&](const char* name, double x, double pieceWidth, double y, double pieceHeight) {
        auto piece = panel.addChild(boardImage(name, {x, y}));
        piece->setWidth(pieceWidth);
        piece->setHeight(pieceHeight);
        return piece;
    };
    const auto addRow = [&](const char* edge, const char* middle, double y, double rowHeight) {
        addPiece(edge, 0, side, y, rowHeight);
        addPiece(middle, side, width - 2 * side, y, rowHeight);
        // The right edge reuses the left picture. It is put at the far border and mirrored, so it
        // extends back inward from there.
        const auto right = addPiece(edge, width, side, y, rowHeight);
        right->setScaleX(-right->scaleX());
    };
    addRow("dialogTopLeft", "dialogTop", 0, top);
    addRow("dialogLeft", "dialogCenter", top, height - 2 * top);
    addRow("dialogBottomLeft", "dialogBottom", height - top, top);
}

} // namespace

void Tip::build() {
    View::build();
    // A tip without colours of its own leaves those already set on the board in place.
    if (!kind.fixedColors.empty()) {
        loc()->fixedColorTiles = kind.fixedColors;
    }
    // `content` has to exist before the darkness, arrows and cover are attached to it, and the
    // panel before `createButtons`, which hangs the cross on it.
    createContent(layers()->tile);
    createDarkSquares();
    createPanel();
    playSound(Sound::DialogAppearingS);
    if (kind.arrows) {
        createArrows(kind.arrows->first, kind.arrows->second);
    }
    if (kind.isClosable) {
        createButtons();
    }
}

// Covers each cell that is not listed as visible with its own black square. Columns give x and
// rows give y: with a block of 80, cell {2, 3} is covered from x 240, y 160.
void Tip::createDarkSquares() {
    _darkness = content->addChild(make<Sprite>());
    const double side = blockSize();
    for (const Cell cell : CellRange(loc()->levelHeight, loc()->levelWidth)) {
        if (std::ranges::count(kind.visibleCells, cell) == 0) {
            _darkness->addChild(blackCover({cell.j * side, cell.i * side, side, side}));
        }
    }
    _darkness->setAlpha(0);
    gameClock().tween(_darkness, TIME).delay(ENTRANCE_DELAY).alpha(1);
}

// The width follows the text, with a margin on both sides, while the height is fixed. The frame
// goes in before the text, so that the text is drawn over it.
void Tip::createPanel() {
    const auto text = TextUtil::getTextSprite(getText(fmt::format("TIP_TEXT{}_1", kind.num)), TextGetter::mainType,
                                              TEXT_SIZE, TEXT_COLOR, TEXT_LEADING);
    const double width = text->width() + 2 * adaptSize(TEXT_MARGIN);
    _panel = layers()->gameMenu->addChild(make<Sprite>());
    addFrame(*_panel, width, adaptSize(PANEL_HEIGHT));
    _panel->addChild(text)->setPosition(width / 2, adaptSize(PANEL_HEIGHT) / 2);
    text->setTouchable(false);

    // Starts just above the top edge of the stage, from where the tween lowers it to its place
    // below the safe zone.
    _panel->setPosition((Main::stageWidth - width) / 2, -_panel->height());
    gameClock().tween(_panel, TIME).delay(ENTRANCE_DELAY).y(adaptSize(PANEL_Y) + Main::safeZoneTop).ease(Ease::OutBack);
}

void Tip::createArrows(Cell from, Cell to) {
    _arrows = content->addChild(make<Sprite>());
    _arrows->setPosition((cellCenter(from) + cellCenter(to)) * 0.5);
    // Two cells of one row give a horizontal pair, otherwise the group is turned upright: {2, 2}
    // to {2, 3} stays at 0 degrees, {2, 3} to {3, 3} gets 90. The arrows always move along the
    // group's own x, so they turn with it.
    _arrows->setRotation(MMath::degToRad(from.i == to.i ? 0 : 90));
    // Side -1 puts an arrow at {-28, -80} that swings out to x -56; side 1 is the same turned by
    // 180 degrees.
    for (const double side : {-1, 1}) {
        const auto arrow = _arrows->addChild(boardImage("tipArrow", adaptSize(ARROW_PLACE * side)));
        arrow->setRotation(MMath::degToRad(side < 0 ? 0 : 180));
        swing(*arrow, adaptSize(ARROW_REACH * side), arrow->x());
    }
    _arrows->setScale(0);
    gameClock().tween(_arrows, TIME).scale(1).ease(Ease::OutBack);
}

// Each stroke starts the next one with the two ends exchanged, so the arrow goes back and forth
// until its tweens are removed. The callback keeps a reference to the arrow, which must therefore
// outlive the swing.
void Tip::swing(DisplayObject& arrow, double x, double backX) {
    gameClock().tween(&arrow, ARROW_STROKE_TIME).x(x).onComplete(this, [=, this, &arrow] { swing(arrow, backX, x); });
}

void Tip::createButtons() {
    // An invisible button the size of the stage, so that a tap beside the cross closes the tip as
    // well.
    const auto cover = blackCover({0, 0, Main::stageWidth, Main::stageHeight});
    cover->setAlpha(0);
    content->addChild(ButtonUtil::createDisplObjButton(cover, {}, {}, onClose));

    const auto button = ButtonUtil::createButton("btn_red2Bg", "closeSign", {}, onClose);
    button->alignPivot(HAlign::Right, VAlign::Top);
    button->setPosition(_panel->width(), -button->height() / 2);
    _panel->addChild(button);
    gameClock().tween(button, TIME).delay(ENTRANCE_DELAY).y(adaptSize(OK_BUTTON_Y)).ease(Ease::OutBack);
}

void Tip::onClose() {
    playSound(Sound::ClickS);
    // The hints are created here, as the player dismisses the tip, without waiting for it to slide
    // out.
    loc()->createHintManager();
    // Goes through the manager rather than calling `destroyTip` directly, so that `currentTip` is
    // cleared too.
    loc()->tipManager->destroyCurrentTip();
}

void Tip::destroyTip() {
    playSound(Sound::DialogDisappearingS);
    // A quick player closes a tip that is still on its way in.
    AnimationClock& clock = gameClock();
    // This stops the tweens of the arrows' group only. The single arrows go on swinging while the
    // group shrinks, until `destroy`.
    for (const auto& part : {_darkness, _arrows, _panel}) {
        clock.removeTweens(part);
    }
    clock.tween(_darkness, TIME).alpha(0);
    if (_arrows) {
        clock.tween(_arrows, TIME).scale(0).ease(Ease::InBack);
    }
    // All parts leave in the same TIME, so the end of the panel's tween stands for the end of all.
    // The tip is torn down before its listeners hear of it.
    clock.tween(_panel, TIME).y(-_panel->height()).onComplete(this, [this] {
        destroy();
        goneEvent.dispatch();
    });
}

void Tip::destroy() {
    // The swings renew themselves and would otherwise run on with arrows that are gone.
    if (_arrows) {
        for (const auto& arrow : _arrows->children()) {
            gameClock().removeTweens(arrow);
        }
    }
    // The panel is no child of `content`, so it is taken off the menu layer here.
    _panel->removeFromParent(true);
    View::destroy();
}

} // namespace pelmora
