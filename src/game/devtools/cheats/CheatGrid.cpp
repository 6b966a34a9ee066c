/*
 * Lays out cheat buttons in columns and provides the two hosts that use this layout, a menu column
 * and a dialog page. A host calls beginGrid with a parent and a shape, and then each new button
 * takes the current place and moves the row on.
 */
#include "game/devtools/cheats/CheatGrid.h"

#include "game/app/Main.h"
#include "game/devtools/DevWidgets.h"
#include "game/ui/buttons/ButtonUtil.h"

namespace pelmora {

namespace {

constexpr int BUTTON_WIDTH = 480;

} // namespace

void CheatGrid::beginGrid(const std::shared_ptr<Sprite>& parent, const Shape& shape, int column, double row) {
    _parent = parent;
    _shape = shape;
    _column = column;
    _row = row;
}

void CheatGrid::createNewButton(const std::string& label, Callback handler, Color color) {
    // The place is taken before the row advances. Rows may be fractional, as a separator adds half
    // of one.
    addAt(*_parent, ButtonUtil::createCheatButton(BUTTON_WIDTH, label, {}, std::move(handler), color),
          getButtonPosition())
        ->setScale(_shape.scale);
    ++_row;
}

void CheatGrid::addNewColumn() {
    ++_column;
    _row = 0;
}

Point CheatGrid::getButtonPosition() const {
    // On a dialog page, column 1 and row 2 give {40 + 380, 120 + 2 * 113} = {420, 346}.
    return _shape.origin + Point{_shape.pitch.x * _column, _shape.pitch.y * _row};
}

void CheatView::build() {
    View::build();
    createContent(_target.lock());
    const Point origin{20, 20 + DeviceAdapt::deAdaptsize(Main::safeZoneTop)};
    beginGrid(content, {.origin = origin, .pitch = {520, 120}, .scale = 0.75}, _firstColumn, _firstRow);
}

void CheatView::destroy() {
    HideEvent.destroy();
    UpdateScreenEvent.destroy();
    View::destroy();
}

void CheatsDialog::build() {
    KapraDialog::build();
    createPicturePanel(1230, 1578, "bgDialogCheatsStatic");
    // The panel must exist by now, because it becomes the parent of the grid.
    createTitleAndButtons();
    adaptDialogSize();
    tweenDialog();
}

void CheatsDialog::createTitleAndButtons() {
    beginGrid(_panel, {.origin = {40, 120}, .pitch = {380, 113}, .scale = 0.7});
    // Sits directly above the black back in the child order.
    addStageButton(*content, content->getChildIndex(_blackBack.get()) + 1, {this, &CheatsDialog::onClose});
    createCloseButton();
}

void CheatsDialog::createClosingButton(const std::string& label, Callback action) {
    createNewButton(label, [this, action = std::move(action)] {
        // The action runs before the page closes, so the handler and what it captured are still
        // there for it.
        action();
        onClose();
    });
}

} // namespace pelmora
