/*
 * Lays out the level editor's controls in a top band of tool panels and command buttons and a
 * bottom band of size buttons and level settings. The panels hold the current values, and
 * createEditingLevelData() gathers them with the cells of the board into one level for a test
 * play. One tool panel is active at a time; the panels report a change through an event and this
 * class moves the mark. Positions are in design units, and the content must exist before the bands
 * are filled.
 */
#include "game/devtools/editor/EditorBigPanel.h"

#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/Main.h"
#include "game/board/Engine.h"
#include "game/board/LevelLayers.h"
#include "game/devtools/DevScreens.h"
#include "game/devtools/DevWidgets.h"
#include "game/devtools/EditingLevelData.h"
#include "game/devtools/editor/EditorLocation.h"
#include "game/devtools/editor/SettingPanels.h"
#include "game/devtools/editor/ToolPanels.h"
#include "game/devtools/list/Levels.h"
#include "game/devtools/server/DataBaseManager.h"

namespace pelmora {

namespace {

constexpr double BOTTOM_BAND_HEIGHT = 174;
constexpr double GAP = 5;

void onRowMinus() {
    // Tested before the change, so a press at the limit does nothing. The three handlers below
    // keep their own limits in the same way.
    if (editor()->tileMatrix.rowCount() > EditorLocation::MIN_ROW_COUNT) {
        editor()->removeRow();
    }
}

void onRowPlus() {
    if (editor()->tileMatrix.rowCount() < EditorLocation::MAX_ROW_COUNT) {
        editor()->addRow();
    }
}

void onColMinus() {
    if (editor()->tileMatrix.colCount() > EditorLocation::MIN_COL_COUNT) {
        editor()->removeCol();
    }
}

void onColPlus() {
    if (editor()->tileMatrix.colCount() < EditorLocation::MAX_COL_COUNT) {
        editor()->addCol();
    }
}

/// Hands out the places of a row of panels, from the left.
struct PanelRow {
    Point next;
    double gap;

    // Returns the current place and moves on by the width and the gap: from x = 5, a width of 100
    // and a gap of 5 give 5 now and 110 next time.
    Point take(double width) { return std::exchange(next, next + Point{width + gap, 0}); }
};

} // namespace

// Only the panel's content goes on display; the panel itself is returned, and the caller keeps it
// in a member.
template <class Panel, class... Args>
std::shared_ptr<Panel> EditorBigPanel::addPanel(Args&&... args) {
    auto panel = make<Panel>(std::forward<Args>(args)...);
    content->addChild(panel->content);
    // Settled at compile time, so that panels which do not derive from EditorPanel need no
    // activateEvent.
    if constexpr (std::derived_from<Panel, EditorPanel>) {
        panel->activateEvent.addListener(this, &EditorBigPanel::onActivatePanel);
    }
    return panel;
}

// The bands come before the registration below, because they create the panels that are handed to
// the engine.
void EditorBigPanel::build() {
    View::build();
    createContent(layers()->gameMenu);
    createTopBand();
    createBottomBand();

    // The buttons of these repeat while they are held.
    Engine& stepper = *engine();
    stepper.addElement(dropDownIndicatorPanel);
    for (const auto& goal : colorCountsIndicatorPanel) {
        stepper.addElement(goal);
    }
    stepper.addElement(levelNumPanel);
    stepper.addElement(levelTimePanel);
    stepper.addElement(levelScorePanel);
}

void EditorBigPanel::createTopBand() {
    // The safe zone is stored in stage units and is converted back for this layout. The shade
    // starts at 0 and so covers the zone too, while the panels begin below it.
    const double top = DeviceAdapt::deAdaptsize(Main::safeZoneTop);
    addShade(*content, {0, 0, DESIGN_WIDTH, top + EditorPanel::HEIGHT});

    PanelRow row{{GAP, top}, GAP};
    // The hex panel is built as active and recorded as such in one step. The two must agree, and
    // activePanel must be set before an activation arrives, as onActivatePanel() uses it without a
    // test.
    activePanel = hexPanel = addPanel<SelectionPanel>(row.take(EditorPanel::WIDTH), SelectionPanel::HEX, true);
    lockPanel = addPanel<SelectionPanel>(row.take(EditorPanel::WIDTH), SelectionPanel::LOCK);
    bonusPanel = addPanel<SelectionPanel>(row.take(EditorPanel::WIDTH), SelectionPanel::BONUS);
    otherPanel = addPanel<SelectionPanel>(row.take(EditorPanel::WIDTH), SelectionPanel::OTHER);
    dropDownIndicatorPanel = addPanel<DropDownIndicatorPanel>(row.take(IndicatorPanel::SIDE));
    copyPanel = addPanel<CopyPanel>(row.take(EditorPanel::WIDTH), "copy");
    // Colours count from 1, so the panel at index 0 stands for colour 1. createEditingLevelData()
    // passes the goals on in this order.
    for (int color = 1; color <= GamePlayConfig::COLOR_COUNT; ++color) {
        colorCountsIndicatorPanel.push_back(addPanel<ColorCountIndicatorPanel>(row.take(IndicatorPanel::SIDE), color));
    }
    createCommands(top + EditorPanel::HEIGHT + GAP);
}

void EditorBigPanel::createCommands(double top) {
    PanelRow row{{GAP, top}, GAP};
    const auto addCommand = [&](const char* label, ButtonHandler handler) {
        addTextButton(*content, label, row.take(EditorPanel::WIDTH), 200, 0.8, std::move(handler));
    };
    addCommand("Levels", [] { app().changeScreen<Levels>(); });
    // The level is put together on the press, so it holds the values set by then.
    addCommand("Play", {this, [this] { startPlayTest(createEditingLevelData()); }});
    addCommand("Save", {this, &EditorBigPanel::onSaveBtn});
}

void EditorBigPanel::createBottomBand() {
    const double top = usableBottom() - BOTTOM_BAND_HEIGHT;
    // Twice, or the roofs would show through the labels.
    const Rect band{0, top, DESIGN_WIDTH, stageSize().y - top};
    addShade(*content, band);
    addShade(*content, band);
    createSizeButtons(top);

    // Close enough that the private flag keeps clear of the screen's right edge.
    PanelRow row{{232, top}, 14};
    // The row starts at 232 to leave room for the size buttons on its left, the last of which is
    // placed at 144.
    levelNumPanel = addPanel<LevelNumPanel>(row.take(StepperPanel::WIDTH));
    colorCountPanel = addPanel<ColorCountPanel>(row.take(StepperPanel::WIDTH));
    levelTimePanel = addPanel<LevelTimePanel>(row.take(StepperPanel::WIDTH));
    levelScorePanel = addPanel<LevelScorePanel>(row.take(StepperPanel::WIDTH));
    // Uses the next place without taking it, since nothing follows in the row.
    _privatePanel = addPanel<PrivateLevelPanel>(row.next + Point{0, 28});
}

void EditorBigPanel::createSizeButtons(double top) {
    // The four buttons form a cross: the row pair is one above the other at x = 76, and the column
    // pair stands 68 to either side of it, at the height halfway between them.
    addSignButton(*content, "row", 1, {76, top + 18}, &onRowPlus);
    addSignButton(*content, "row", -1, {76, top + 92}, &onRowMinus);
    addSignButton(*content, "column", -1, {8, top + 55}, &onColMinus);
    addSignButton(*content, "column", 1, {144, top + 55}, &onColPlus);
}

void EditorBigPanel::onActivatePanel(EditorPanel* panel) {
    // A repeated activation of the active panel changes nothing. Otherwise the old panel is
    // switched off before the pointer moves, as it could not be reached through activePanel
    // afterwards.
    if (panel != activePanel.get()) {
        activePanel->setActivity(false);
        activePanel = shared(panel);
        activePanel->setActivity(true);
    }
}

// Affects the tool panels and the drop-down indicator only. The colour goals, the command buttons
// and the bottom band keep their state, and the active panel stays the same.
void EditorBigPanel::setButtonsVisibility(bool visible) {
    for (const auto& part : {hexPanel->content, lockPanel->content, bonusPanel->content, otherPanel->content,
                             copyPanel->content, dropDownIndicatorPanel->content}) {
        part->setVisible(visible);
    }
}

EditorTools::Selections EditorBigPanel::selections() const {
    // Filled by position, so the order must follow the fields of Selections; the lock panel's
    // value is the one setSelections() reads back as chainNum.
    return {hexPanel->selection(), lockPanel->selection(), bonusPanel->selection(), otherPanel->selection()};
}

void EditorBigPanel::setSelections(const EditorTools::Selections& selections) {
    hexPanel->setSelection(selections.hexNum);
    lockPanel->setSelection(selections.chainNum);
    bonusPanel->setSelection(selections.bonusNum);
    otherPanel->setSelection(selections.otherNum);
}

EditingLevelData EditorBigPanel::createEditingLevelData() const {
    // A level is limited either by time or by moves. One panel supplies both, and the one not in
    // use is stored as 0.
    const bool isTime = levelTimePanel->isTime();
    EditingLevelData level{.num = levelNumPanel->levelNum(),
                           .colorCount = colorCountPanel->colorCount(),
                           .time = isTime ? levelTimePanel->levelTime() : 0,
                           .moves = isTime ? 0 : levelTimePanel->levelMoves(),
                           .levelScore = levelScorePanel->levelScore(),
                           .dropDown = dropDownIndicatorPanel->dropDownNum(),
                           .author = appData().personId,
                           .cells = editor()->cells()};
    for (const auto& goal : colorCountsIndicatorPanel) {
        level.colorTargets.push_back(goal->colorNumCount());
    }
    return level;
}

void EditorBigPanel::onSaveBtn() {
    // A press during a running save is ignored. The drop-down count is refreshed before the save
    // is started, and the call itself passes only the level's number and id.
    if (!appData().savingProcess) {
        dropDownIndicatorPanel->updateCount();
        app().dataBaseManager->saveLeveltoDB(levelNumPanel->levelNum(), appData().levelID);
    }
}

void EditorBigPanel::onDefaultBtn() {
    openNewLevel();
}

} // namespace pelmora
