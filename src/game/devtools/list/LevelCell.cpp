/*
 * Draws one stored level as a square with a plate above it, and reports taps through events
 * without acting on them. The owner listens to selectEvent and answers with createEditButtons or
 * destroyEditButtons, so the cell does not know whether others are selected.
 */
#include "game/devtools/list/LevelCell.h"

#include "game/devtools/DevWidgets.h"
#include "game/devtools/editor/EditorCreator.h"
#include "game/ui/buttons/ButtonUtil.h"

namespace pelmora {

namespace {

constexpr double SIDE = 400;

} // namespace

void LevelCell::build() {
    constexpr double LABEL_TOP = -58;
    constexpr double PLATE_HEIGHT = 54;
    constexpr double INSET = 10;

    View::build();
    // _pos is already in stage units, so it is not adapted again.
    createContent(nullptr, _pos);
    addShade(*content, {0, 0, SIDE, SIDE});
    createPreview();
    const std::string number = std::to_string(levelData.num);
    // The hit area lies over the preview. The edit buttons are added later and so lie above it.
    content->addChild(ButtonUtil::createHitArea({0, 0, SIDE, SIDE}, {this, [this] { selectEvent.dispatch(); }}))
        ->setName("level " + number);
    // Black would not show on the night sky.
    addAt(*content, make<Quad>(adaptSize(SIDE), adaptSize(PLATE_HEIGHT), Color{0xFFEFDC}), {0, -PLATE_HEIGHT});
    addText(*content, number, {INSET, LABEL_TOP}, {.color = BLACK, .maxWidth = 140});
    addText(*content, levelData.author, {SIDE - INSET, LABEL_TOP},
            {.color = BLACK, .align = HAlign::Right, .maxWidth = 220});
}

void LevelCell::createPreview() {
    const Grid<CellContent> cells = EditorCreator::gridOf(levelData);
    const auto preview = content->addChild(make<Sprite>());
    preview->setTouchable(false);
    for (const Cell cell : cells.cells()) {
        CellContent shown = cells.at(cell);
        // Tile numbers above this one are drawn in a random colour, so the same level can look
        // different each time it is built.
        if (shown.tileNum > TilesInfo::TILE_DROPDOWN2) {
            shown.tileNum = randomColor();
        }
        addCellPicture(*preview, cell, shown);
    }

    const Point size = Point{1.0 * cells.colCount(), 1.0 * cells.rowCount()} * blockSize();
    // The longer side fills the square. A grid of 9 columns and 7 rows becomes 400 wide and about
    // 311 high, which leaves about 44 above and below.
    const double scale = adaptSize(SIDE) / std::max(size.x, size.y);
    preview->setScale(scale);
    preview->setPosition((adaptSize(Point{SIDE, SIDE}) - size * scale) * 0.5);
}

void LevelCell::createEditButtons() {
    constexpr double SCALE = 0.8;
    constexpr double LOWER_TOP = 270;

    // Without this a second call would leave the first set of buttons on the cell with nothing
    // pointing to it.
    destroyEditButtons();
    _editButtons = content->addChild(make<Sprite>());
    // Widths are scaled too: 240 * 0.8 = 192, so Play spans 4 to 196 and Edit 204 to 396 of the
    // 400.
    addTextButton(*_editButtons, "Play", {4, LOWER_TOP}, 240, SCALE, {this, [this] { playEvent.dispatch(); }});
    addTextButton(*_editButtons, "Edit", {204, LOWER_TOP}, 240, SCALE, {this, [this] { editEvent.dispatch(); }});
    addTextButton(*_editButtons, "Remove", {72, 4}, 320, SCALE, {this, [this] { removeEvent.dispatch(); }});
}

void LevelCell::destroyEditButtons() {
    freeDisplayObjectContainer(std::exchange(_editButtons, nullptr));
}

} // namespace pelmora
