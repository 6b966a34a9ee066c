/*
 * Shows one goal of the level as a picture with the number still to collect. setGrabbedValue takes
 * the total collected so far, not an increase, and on reaching the goal swaps the number for a
 * tick.
 */
#include "game/board/hud/TaskPanel.h"

#include "base/Numbers.h"
#include "display/Image.h"
#include "game/app/Main.h"
#include "game/board/BoardArt.h"
#include "game/board/LevelLayers.h"
#include "game/board/hud/HudText.h"

#include <cmath>

namespace pelmora {

namespace {

// In design pixels.
constexpr Rect PICTURE{-57, 0, 114, 114};
constexpr Rect CHOCOLATE_PICTURE{-50, 10, 100, 100};
constexpr HudText::Style COUNT_STYLE{.size = 56, .color = HudText::BROWN};
constexpr double COUNT_Y = 118;
constexpr double DONE_MARK_Y = 108;

} // namespace

void TaskPanel::build() {
    View::build();
    createContent(layers()->gameMenu, adaptSize(_pos) + Point{0, Main::safeZoneTop});

    // The chocolate picture gets a smaller box, 100 instead of 114, moved in so that it stays
    // centred on x = 0.
    const Rect box = imageStr == MATCH_BACK ? CHOCOLATE_PICTURE : PICTURE;
    const auto picture =
        content->addChild(boardImage(name == DROPDOWN ? DROPDOWN : imageStr, adaptSize(Point{box.x, box.y})));
    picture->setWidth(adaptSize(box.width));
    picture->setHeight(adaptSize(box.height));

    _text = content->addChild(make<HudText>(std::to_string(_goalValue), Point{0, COUNT_Y}, COUNT_STYLE));
}

void TaskPanel::setGrabbedValue(int value) {
    const bool wasCompleted = isCompleted();
    // Capping at the goal keeps the number left from falling below zero.
    _grabbedValue = std::min(value, _goalValue);
    // Only the step from unfinished to finished adds the mark, so repeated calls do not stack
    // marks or replay the sound.
    if (isCompleted() && !wasCompleted) {
        showDoneMark();
    }
    updateTextField();
}

void TaskPanel::showDoneMark() {
    _text->setAlpha(0);
    playSound(Sound::TaskS);
    const auto mark = boardImage("task_done_icon", {0, adaptSize(DONE_MARK_Y)});
    mark->alignPivot(HAlign::Center, VAlign::Top);
    // The text is merely transparent and stays a child, as updateTextField still writes to it; the
    // mark goes beneath it.
    content->addChildAt(mark, content->getChildIndex(_text.get()));
}

int TaskPanel::getPercent() const {
    // 7 of 12 gives 58.33, shown as 58.
    return toInt(std::round(100.0 * _grabbedValue / _goalValue));
}

void TaskPanel::updateTextField() {
    _text->setText(std::to_string(_goalValue - _grabbedValue));
}

} // namespace pelmora
