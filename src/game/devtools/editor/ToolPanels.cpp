/*
 * Builds the editor's tool panels and turns taps into tool choices. A tap on a panel's box or big
 * button ends in activateEvent, while the active mark itself changes only through setActivity. In
 * a selection tool one index picks both the button's picture and what apply does to a cell. The
 * copy tool reads the other tools' selections at each use. The widgets are made in build, so it
 * has to run before the other calls that touch them.
 */
#include "game/devtools/editor/ToolPanels.h"

#include "game/devtools/DevWidgets.h"
#include "game/devtools/editor/EditorBigPanel.h"
#include "game/devtools/editor/EditorCreator.h"
#include "game/devtools/editor/EditorLocation.h"
#include "game/ui/buttons/ButtonUtil.h"

#include <array>

namespace pelmora {

namespace {

constexpr Rect BUTTON{22, 54, 120, 120};

// A picture's index is the selection handed to the tool's function, so reordering a list changes
// what each picture does.
constexpr std::array HEX_PICTURES{"tileBack", "editor_btn", "match1Back", "match2Back", "Tile1", "part1", "part2"};
constexpr std::array LOCK_PICTURES{"", "lock1", "lock2"};
constexpr std::array BONUS_PICTURES{"", "bomb1", "bomb2", "bomb3"};
constexpr std::array OTHER_PICTURES{"", "dropDown1", "dropDown2", "rock1", "rock2", "rock3"};

CellContent applyOther(CellContent cell, int selection) {
    return EditorTools::initOther(cell, selection);
}

} // namespace

// The tools keep spans over the arrays above, and the panels keep references to the tools, so all
// of them need static lifetime. This one starts at selection 4, "Tile1".
const SelectionPanel::Tool SelectionPanel::HEX{"ele", HEX_PICTURES, 0, 4, &EditorTools::initTileBack};
const SelectionPanel::Tool SelectionPanel::LOCK{"lock", LOCK_PICTURES, 112, 0, &EditorTools::initTileLock};
const SelectionPanel::Tool SelectionPanel::BONUS{"bon", BONUS_PICTURES, 112, 0, &EditorTools::initBonus};
const SelectionPanel::Tool SelectionPanel::OTHER{"oth1", OTHER_PICTURES, 92, 0, &applyOther};

void EditorPanel::build() {
    constexpr double BAR = 3;
    constexpr auto BARS = std::to_array<Rect>(
        {{0, 0, WIDTH, BAR}, {0, HEIGHT - BAR, WIDTH, BAR}, {0, 0, BAR, HEIGHT}, {WIDTH - BAR, 0, BAR, HEIGHT}});

    View::build();
    createContent(nullptr, adaptSize(_pos));
    for (const Rect& bar : BARS) {
        stretch(*addImage(*content, "editorFrame", {bar.x, bar.y}, 1, getEditorAtlas()), bar.width, bar.height);
    }
    addPlainText(*content, _title, {60, 9}, {.size = 40, .maxWidth = 96});

    _checkBox = make<CheckBox>(Point{6, 5}, "use " + _title, CheckBox::Look{.showsName = false});
    content->addChild(_checkBox->content);
    // A tap on the box only reports. _isActive stays as it is until setActivity is called.
    _checkBox->setSelected(_isActive);
    _checkBox->touchEvent.addListener(this, [this] { activateEvent.dispatch(); });
}

void EditorPanel::setActivity(bool isActive) {
    _isActive = isActive;
    _checkBox->setSelected(isActive);
}

void EditorPanel::showButton(const std::string& picture) {
    // onButton goes first, so listeners of activateEvent already see the new selection or the wait
    // for a source.
    const auto onTouched = [this] {
        onButton();
        activateEvent.dispatch();
    };
    freeTouchButton(_button);
    _button = addAt(*content, ButtonUtil::createButton(picture, {}, {}, {this, onTouched}, getEditorAtlas()),
                    {BUTTON.x, BUTTON.y});
    _button->setName(_title);
    stretch(*_button->btnBackImage, BUTTON.width, BUTTON.height);
}

void SelectionPanel::build() {
    EditorPanel::build();
    setSelection(_tool.firstSelection);
}

void SelectionPanel::setSelection(int selection) {
    // With four pictures, a step from 3 gives 4, which is out of range and becomes 0. A negative
    // index also becomes 0.
    _selection = selection >= 0 && selection < std::ssize(_tool.pictures) ? selection : 0;
    const bool isFramed = _tool.pieceSide > 0;
    showButton(isFramed ? "editor_chain_frame" : _tool.pictures[_selection]);
    // Selection 0 leaves the frame empty. The piece is a child of the button, so the next
    // showButton removes both together.
    if (isFramed && _selection > 0) {
        const auto piece = addCentered(*_button, makeImage(_tool.pictures[_selection]), //
                                       {BUTTON.width / 2, BUTTON.height / 2});
        stretch(*piece, _tool.pieceSide, _tool.pieceSide);
    }
}

void CopyPanel::build() {
    EditorPanel::build();
    showButton("editor_btn");
}

void CopyPanel::onButton() {
    constexpr Rect PROMPT{WIDTH / 2 - 150, HEIGHT + 6, 300, 64};

    _isWaitingForSource = true;
    clearNote();
    _note = content->addChild(make<Sprite>());
    addShade(*_note, PROMPT);
    addPlainText(*_note, "select a tile", {WIDTH / 2, PROMPT.y + 12},
                 {.size = 40, .align = HAlign::Center, .maxWidth = PROMPT.width - 20});
}

void CopyPanel::onSelected(const CellContent& source) {
    constexpr double SCALE = 0.5;

    _isWaitingForSource = false;
    // clearNote makes the button opaque again, so the button can be hidden only after it.
    clearNote();
    _button->setAlpha(0);

    CellContent shown = source;
    // Only the copy for the preview is changed, not the source.
    shown.exists = source.chocolate > 0;
    // The button's centre is at 82, 114. Going back by half the scaled block puts the middle of
    // the preview there.
    _note = addAt(*content, make<Sprite>(), BUTTON.center() - Point{0.5, 0.5} * (ART_BLOCK_SIZE * SCALE));
    _note->setScale(SCALE);
    _note->setTouchable(false);
    addCellPicture(*_note, {}, shown);
}

void CopyPanel::setActivity(bool isActive) {
    EditorPanel::setActivity(isActive);
    if (!isActive) {
        clearNote();
    }
}

void CopyPanel::clearNote() {
    // The note may be null here, as on the first tap of the button.
    freeDisplayObjectContainer(std::exchange(_note, nullptr));
    _button->setAlpha(1);
}

CellContent CopyPanel::apply(const CellContent& cell) const {
    return EditorTools::paste(cell, editor()->editorBigPanel->selections());
}

} // namespace pelmora
