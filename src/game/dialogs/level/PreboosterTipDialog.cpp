/*
 * Builds a text panel, then covers the stage with dark rectangles that leave a hole at the target
 * and adds an arrow there. The two static weak pointers have to be set beforehand; if either
 * object is gone, or the target has no parent, the text appears without shades or arrow. All
 * shades share one sprite, so a single tween fades them together.
 */
#include "game/dialogs/level/PreboosterTipDialog.h"

#include "framework/display/ImageUtil.h"
#include "game/dialogs/DialogTools.h"
#include "game/ui/Frames.h"

namespace pelmora {

std::shared_ptr<PreboosterTipDialog> PreboosterTipDialog::add(std::string message, double xOffset, double yOffset) {
    return openDialog<PreboosterTipDialog>(std::move(message), xOffset, yOffset);
}

void PreboosterTipDialog::build() {
    InformationDialog::build();
    _dialogContainer->setY(_dialogContainer->height() / 4.6);
    _textsContainer->setY(_dialogContainer->bounds().center().y);

    const auto target = objectOne.lock();
    const auto shape = objectTwo.lock();
    if (target && target->parent() && shape) {
        pointAt(*target, *shape);
    }
}

// Without a button the frame closes in on the text.
void PreboosterTipDialog::createDialog() {
    addDialogFrame(*_dialogContainer, _dWidth, _dHeight * 0.6);
}

// The target's position is in its parent's space, so the parent's matrix carries it to the stage.
// Full-height strips cover the left and right, and two shorter ones fill in above and below the
// hole. They meet without overlapping, so no spot is darkened twice.
void PreboosterTipDialog::pointAt(const DisplayObject& target, const DisplayObject& shape) {
    const Matrix toStage = target.parent()->matrix();
    const Point half{shape.width() / 2, shape.height() / 2};
    const double border = adaptSize(SELECTION_BORDER);
    const auto [left, top] = toStage.apply(target.position() - half) - Point{border, 0};
    const auto [right, bottom] = toStage.apply(target.position() + half) + Point{0, border};
    for (const Rect& area : {Rect::fromEdges(0, 0, left, Main::stageHeight), Rect::fromEdges(left, 0, right, top),
                             Rect::fromEdges(left, bottom, right, Main::stageHeight),
                             Rect::fromEdges(right, 0, Main::stageWidth, Main::stageHeight)}) {
        _shades->addChild(
            ImageUtil::createSquare("blackBack", area.x, area.y, area.width, area.height, false, *commonAtlas(), true));
    }

    const auto arrow = addLoopMovie(*_panel, "arrow_big_for_tip_animation", {});
    arrow->setScaleX(-1);
    // The arrow is a child of the panel, so the panel's resting place is subtracted: a target at
    // stage x 500 with the panel resting at 100 gives 400.
    arrow->setPosition(toStage.apply(target.position()) - _restingPlace);
}

void PreboosterTipDialog::createBlackBack() {
    _shades = content->addChild(make<Sprite>());
}

void PreboosterTipDialog::removeBlackBack() {
    globalClock().tween(_shades, TIME).alpha(0);
}

void PreboosterTipDialog::tweenDialog() {
    // Recorded before the base class animates the panel, and it must be set before pointAt uses
    // it.
    _restingPlace = _panel->position();
    InformationDialog::tweenDialog();
}

} // namespace pelmora
