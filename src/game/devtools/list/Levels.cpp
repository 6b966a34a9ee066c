/*
 * Shows the stored levels page by page and lets one be played, edited or removed. showPage sends a
 * request and clears the cells, and onLevelsLoaded fills them again from appData().levelsData when
 * the answer comes. The first answer also creates the header, arrows and page buttons, since the
 * page count is not known before. The page is kept in the application as the number of its first
 * level, so a newly opened screen starts where the last one was.
 */
#include "game/devtools/list/Levels.h"

#include "framework/sound/MusicManager.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/View.h"
#include "game/devtools/DevScreens.h"
#include "game/devtools/DevWidgets.h"
#include "game/devtools/EditingLevelData.h"
#include "game/devtools/editor/SettingPanels.h"
#include "game/devtools/list/LevelCell.h"
#include "game/devtools/list/RemoveLevelDialog.h"
#include "game/devtools/server/DataBaseManager.h"
#include "game/screens/map/LevelPack.h"
#include "game/ui/buttons/ButtonUtil.h"
#include "game/ui/buttons/TextButton.h"

namespace pelmora {

namespace {

// A cell is 400 wide, which leaves 100 between columns. Its plate rises 54 above it, so 460 leaves
// 6 between rows.
constexpr double ITEM_SIZE_X = 500;
constexpr double ITEM_SIZE_Y = 460;
constexpr double MARGIN_X = 70;
constexpr double MARGIN_Y = 200;
constexpr double HEADER_HEIGHT = 136;

constexpr double PAGE_BUTTON_SIDE = 100;
constexpr int PAGE_BUTTONS_PER_ROW = 15;

// Rounds up: with a divisor of 12, a count of 12 gives 1 and 13 gives 2. Zero or less gives 0.
constexpr int divideUp(int count, int divisor) {
    return count > 0 ? (count - 1) / divisor + 1 : 0;
}

} // namespace

void Levels::add() {
    Screen::add();
    createBackGround();
    // Added before the buttons exist, so the cells lie beneath the header and the page buttons
    // whenever they are created.
    _cellLayer = content->addChild(make<Sprite>());
    // The listener has to be in place before showPage sends the first request.
    config().levelAreLoadedEvent.addListener(this, &Levels::onLevelsLoaded);
    showPage(currentPage());
    app().mus->playLoop(Sound::GamePlayS);
}

int Levels::currentPage() {
    // Numbers 1 to 12 give page 1, and 13 gives page 2.
    return (app().startLevelNumFromLevels - 1) / LEVELS_ON_STAGE + 1;
}

void Levels::showPage(int page) {
    // An arrow stays in sight until the answer comes, and may be tapped once too often.
    page = std::max(page, 1);
    // Page 3 is stored as 25. currentPage reads it back, so this must be set before the answer
    // arrives.
    app().startLevelNumFromLevels = (page - 1) * LEVELS_ON_STAGE + 1;
    config().loadLevelsFromDB(EditingLevelData::NO_ID, page);
    destroyCells();
}

void Levels::onLevelsLoaded(GamePlayConfig* /*sender*/, const std::optional<std::string>& count) {
    const int pageCount = divideUp(parseInt(count.value_or("")), LEVELS_ON_STAGE);
    // The panel doubles as the mark that the buttons exist. The number of page buttons therefore
    // stays as the first answer set it, while the arrows follow each answer's count.
    if (!_privatePanel) {
        createButtons(pageCount);
    }
    createCells();
    _backArrow->setVisible(currentPage() > 1);
    _forwardArrow->setVisible(currentPage() < pageCount);
}

void Levels::createButtons(int pageCount) {
    addShade(*content, {0, 0, DESIGN_WIDTH, HEADER_HEIGHT});
    addTextButton(*content, "editor", {1270, 4}, 300, 0.8, &openNewLevel);
    _backArrow = createArrow(-1);
    _forwardArrow = createArrow(1);

    const auto home = ButtonUtil::createButton("menuSign", {}, {}, [] { app().changeScreen<LevelPack>(); });
    home->setScale(0.7);
    addLiveContent(addCentered(*content, home, {60, usableBottom() - PAGE_BUTTON_SIDE / 2}));
    fitCellsAbove(createPageButtons(std::min(pageCount, MAX_PAGE_BUTTONS)));

    _privatePanel = make<PrivateLevelPanel>(Point{800, 0});
    content->addChild(_privatePanel->content);
    _privatePanel->changeEvent.addListener(this, [this] {
        // The other list may have fewer pages, so it starts at the first. The new screen reads
        // this number in add, so it is set before reopen.
        app().startLevelNumFromLevels = 1;
        reopen();
    });
}

std::shared_ptr<TouchButton> Levels::createArrow(int direction) {
    constexpr double SCALE = 0.8;
    // The middle of the margin beside the cells.
    constexpr double INSET = 34;

    auto arrow = ButtonUtil::createButton(
        "pageSign", {}, {}, {this, [this, direction] { showPage(currentPage() + direction); }}, View::getEditorAtlas());
    arrow->setName(direction < 0 ? "previous page" : "next page");
    addCentered(*content, arrow, {direction < 0 ? INSET : DESIGN_WIDTH - INSET, stageSize().y / 2});
    // A negative horizontal scale mirrors the one picture, so it serves both directions.
    arrow->setScale(SCALE * direction, SCALE);
    return arrow;
}

double Levels::createPageButtons(int count) {
    // The lowest row of the stage is the home button's.
    const int rowCount = std::max(divideUp(count, PAGE_BUTTONS_PER_ROW), 2);
    const double top = usableBottom() - (rowCount + 1) * PAGE_BUTTON_SIDE;
    for (int index = 0; index < count; ++index) {
        const auto [row, column] = std::div(index, PAGE_BUTTONS_PER_ROW);
        addAt(*content, make<LevelsTextButton>(std::to_string(index + 1), ButtonHandler{this, &Levels::showPage}),
              {column * PAGE_BUTTON_SIDE, top + row * PAGE_BUTTON_SIDE});
    }
    return top;
}

void Levels::fitCellsAbove(double bottom) {
    // This is 200 - 136 + 4 * 460 = 1904. With the page buttons starting at 1088, the room is 952
    // and the scale 0.5. The scale never goes above 1.
    constexpr double FULL_HEIGHT = MARGIN_Y - HEADER_HEIGHT + ROW_COUNT * ITEM_SIZE_Y;
    const double scale = std::min(1.0, (bottom - HEADER_HEIGHT) / FULL_HEIGHT);
    _cellLayer->setScale(scale);
    // Scaling works from the layer's origin. This shift keeps the middle of the header's lower
    // edge in place, so the cells shrink towards it.
    _cellLayer->setPosition(adaptSize(Point{DESIGN_WIDTH / 2, HEADER_HEIGHT}) * (1 - scale));
}

void Levels::createCells() {
    destroyCells();
    const std::vector<LevelData>& levels = appData().levelsData;
    for (int index = 0; index < LEVELS_ON_STAGE && index < std::ssize(levels); ++index) {
        const auto [row, column] = std::div(index, COL_COUNT);
        const Point place{MARGIN_X + ITEM_SIZE_X * column, MARGIN_Y + ITEM_SIZE_Y * row};
        // The cell gets its own copy of the level, so a later answer can replace levelsData while
        // the cell still stands.
        const auto& cell = _levelCells.emplace_back(make<LevelCell>(levels[index], adaptSize(place)));
        _cellLayer->addChild(cell->content);
        cell->selectEvent.addListener(this, &Levels::onSelect);
        cell->playEvent.addListener([](LevelCell* chosen) { playListedLevel(chosen->levelData); });
        cell->editEvent.addListener([](LevelCell* chosen) { editListedLevel(chosen->levelData); });
        cell->removeEvent.addListener(this, &Levels::onRemove);
    }
}

void Levels::destroyCells() {
    _selectedLevelCell = nullptr;
    for (const auto& cell : std::exchange(_levelCells, {})) {
        cell->destroy();
    }
}

void Levels::onSelect(LevelCell* cell) {
    // A tap on another cell moves the buttons there. A tap on the selected cell only takes them
    // away and leaves nothing selected.
    const auto previous = std::exchange(_selectedLevelCell, nullptr);
    if (previous) {
        previous->destroyEditButtons();
    }
    if (previous.get() != cell) {
        _selectedLevelCell = shared(cell);
        cell->createEditButtons();
    }
}

void Levels::onRemove(LevelCell* cell) {
    // The id is copied because the cell may be destroyed while the dialog is open, for instance
    // when a page is loaded.
    openDialog<RemoveLevelDialog>()->yesSelectedEvent.addListener(this, [this, id = cell->levelData.id] {
        // Listening starts only after Yes, and before the request goes out. A refused removal
        // sends no event, so the list stays as it is.
        app().dataBaseManager->onRemoveLevel.addListener(this, &Levels::reopen);
        app().dataBaseManager->removeLevelFromDB(id);
    });
}

void Levels::reopen() {
    app().dataBaseManager->onRemoveLevel.removeListeners(this);
    app().changeScreen<Levels>();
}

void Levels::destroy() {
    // These senders belong to the application and outlast the screen, so they must not keep it as
    // a listener.
    config().levelAreLoadedEvent.removeListeners(this);
    app().dataBaseManager->onRemoveLevel.removeListeners(this);
    destroyCells();
    Screen::destroy();
}

} // namespace pelmora
