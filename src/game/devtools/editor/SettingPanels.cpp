/*
 * Holds the controls for a level's settings: number, colour count, time or moves, score, target
 * counts and privacy. A stepper starts from the editing record if there is one, otherwise from a
 * saved or fixed default, and its changes pass through a setter that stores the value and shows
 * it. The settings are written to the application data at once, while the target counters write
 * into the record. In each build the first call of the setter comes last, because it needs the
 * controls made before it.
 */
#include "game/devtools/editor/SettingPanels.h"

#include "display/controls/TextInput.h"
#include "game/app/AppData.h"
#include "game/app/GamePlayConfig.h"
#include "game/board/tiles/Tile.h"
#include "game/board/tiles/TileFactory.h"
#include "game/devtools/DevWidgets.h"
#include "game/devtools/EditingLevelData.h"
#include "game/devtools/editor/EditorLocation.h"
#include "game/ui/buttons/ButtonUtil.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

constexpr double BUTTON_SIDE = 64;
constexpr double TEXT_SIZE = 40;
/// The room between the two buttons.
constexpr Rect VALUE{BUTTON_SIDE + 4, 100, StepperPanel::WIDTH - 2 * BUTTON_SIDE - 8, BUTTON_SIDE};

constexpr int TIME_STEP = 15;
constexpr int SCORE_STEP = 200;

// Null when no level record is being edited, so callers test it before use.
EditingLevelData* record() {
    return appData().editingLevelData.get();
}

// The field is picked by a member pointer, so one function serves the integer settings of the
// record. A value in the record wins over the saved one.
int startValue(int EditingLevelData::*field, int savedDefault) {
    return record() != nullptr ? record()->*field : savedDefault;
}

/// One step up, or one step down while the value is above `floor`.
int stepped(int value, int direction, int step, int floor) {
    // The floor is tested before the step and limits the way down alone: with step and floor 15,
    // 30 goes to 15 and then stays. The sum is formed as a double, so a value near the top of the
    // int range does not overflow in the addition.
    return direction > 0 || value > floor ? toInt(1.0 * value + direction * step) : value;
}

const char* signPicture(int direction) {
    return direction < 0 ? "editor_minus_sign" : "editor_plus_sign";
}

// Keeps the names of the two buttons of a pair apart.
std::string signedName(const std::string& name, int direction) {
    return name + (direction < 0 ? " -" : " +");
}

} // namespace

std::shared_ptr<TouchButton> addSignButton(Sprite& parent, const std::string& name, int direction, Point at,
                                           Callback onTouched) {
    auto button = parent.addChild(ButtonUtil::createButton("editor_btn", signPicture(direction), at,
                                                           std::move(onTouched), View::getEditorAtlas()));
    button->setName(signedName(name, direction));
    return button;
}

void StepperPanel::build() {
    View::build();
    createContent(nullptr, adaptSize(_pos));
}

// Both buttons are used without a check, so a derived panel must have created them before the
// first step.
void StepperPanel::step() {
    for (const auto& button : _buttons) {
        button->step();
    }
}

void StepperPanel::addLabel(const std::string& label) {
    addPlainText(*content, label, {WIDTH / 2, 32}, {.size = TEXT_SIZE, .align = HAlign::Center, .maxWidth = WIDTH});
}

void StepperPanel::addButtons(const std::string& name) {
    _buttons = {addSignButton(*content, name, -1, {0, VALUE.y}, weakly(this, [this] { onStep(-1); })),
                addSignButton(*content, name, 1, {WIDTH - BUTTON_SIDE, VALUE.y}, weakly(this, [this] { onStep(1); }))};
}

void StepperPanel::showValue(const std::string& text) {
    // Centres the text in the room between the buttons: the middle is at 100 + 32 = 132, and half
    // of the text size less gives a top of 112.
    showValue(text, {WIDTH / 2, VALUE.center().y - TEXT_SIZE / 2}, TEXT_SIZE, VALUE.width);
}

void StepperPanel::showValue(const std::string& text, Point top, double size, double maxWidth) {
    // The text is made anew for each value, so the old one has to leave the display first or the
    // two would overlap.
    freeImageObject(_value);
    _value = addPlainText(*content, text, top,
                          {.size = size, .color = PALE_YELLOW, .align = HAlign::Center, .maxWidth = maxWidth});
}

void LevelNumPanel::build() {
    constexpr std::size_t MAX_LETTERS = 16;

    StepperPanel::build();
    addLabel("level");
    addButtons("level");
    const Point size = adaptSize(Point{VALUE.width, VALUE.height});
    addAt(*content, make<Quad>(size.x, size.y, WHITE), {VALUE.x, VALUE.y});
    _input = addAt(*content, make<TextInput>(size.x, size.y, TextFormat{VERDANA, adaptSize(TEXT_SIZE)}, MAX_LETTERS),
                   {VALUE.x, VALUE.y});
    _input->changeEvent.addListener(this, &LevelNumPanel::onTyped);
    // Needs the input field, into which it writes the number.
    setLevelNum(startValue(&EditingLevelData::num, appData().editorLevelNum));
}

void LevelNumPanel::onStep(int direction) {
    setLevelNum(stepped(_levelNum, direction, 1, 1));
}

void LevelNumPanel::onTyped() {
    // Must be read before the number is set, because that call fills the field again.
    const bool isEmptied = _input->text().empty();
    setLevelNum(parseInt(_input->text()));
    // With the 1 put back, no number could be typed that begins with another digit.
    if (isEmptied) {
        _input->setText({});
    }
}

// Numbers below 1 become 1, in the field as well: a typed 0 turns into 1. The result is saved at
// each change, so typing 12 saves 1 and then 12.
void LevelNumPanel::setLevelNum(int levelNum) {
    appData().editorLevelNum = _levelNum = std::max(levelNum, 1);
    appData().write();
    _input->setText(std::to_string(_levelNum));
}

void ColorCountPanel::build() {
    StepperPanel::build();
    addLabel("color count");
    addButtons("color count");
    setColorCount(startValue(&EditingLevelData::colorCount, appData().editorColorCount));
}

void ColorCountPanel::setColorCount(int colorCount) {
    // Clamped here rather than at the buttons, so a starting value from the record or the saved
    // data is brought into range too.
    _colorCount = std::clamp(colorCount, EditingLevelData::MIN_COLOR_COUNT, GamePlayConfig::COLOR_COUNT);
    appData().editorColorCount = _colorCount;
    appData().write();
    showValue(std::to_string(_colorCount));
}

void LevelTimePanel::build() {
    constexpr double SCALE = 0.6;
    // The two mode buttons share one centred place, and redraw shows one of them at a time. A
    // width of 200 at scale 0.6 takes up 120, so the left edge is at half of WIDTH - 120.
    const auto addModeButton = [this](const char* label, int width) {
        return addTextButton(*content, label, {(WIDTH - width * SCALE) / 2, 4}, width, SCALE,
                             {this, &LevelTimePanel::toggleMode});
    };

    StepperPanel::build();
    _timeButton = addModeButton("time", 200);
    _movesButton = addModeButton("moves", 220);
    addButtons("limit");
    const int time = startValue(&EditingLevelData::time, appData().editorLevelTime);
    // The mode is not stored but follows from the time: a level with time 0 opens in moves mode.
    _isTime = time > 0;
    setLimits(time, startValue(&EditingLevelData::moves, appData().editorLevelMoves));
}

// Changes the limit on show and passes the other through. Time stops going down at 15, while moves
// can go down to 0.
void LevelTimePanel::onStep(int direction) {
    if (_isTime) {
        setLimits(stepped(_levelTime, direction, TIME_STEP, TIME_STEP), _levelMoves);
    } else {
        setLimits(_levelTime, stepped(_levelMoves, direction, 1, 0));
    }
}

// Both limits are kept and saved together, whichever is on show, so switching the mode loses
// neither.
void LevelTimePanel::setLimits(int levelTime, int levelMoves) {
    appData().editorLevelTime = _levelTime = levelTime;
    appData().editorLevelMoves = _levelMoves = levelMoves;
    appData().write();
    redraw();
}

// Changes what is shown and stepped. Neither limit is altered or saved.
void LevelTimePanel::toggleMode() {
    _isTime = !_isTime;
    redraw();
}

void LevelTimePanel::redraw() {
    _timeButton->setVisible(_isTime);
    _movesButton->setVisible(!_isTime);
    // With 60 seconds to the minute, 75 is shown as 1.15 and 120 as 2.00; the zero is doubled
    // because a remainder of 0 would print as one digit.
    const auto [minutes, seconds] = std::div(_levelTime, GamePlayConfig::TO_SEC);
    showValue(_isTime ? fmt::format("{}.{}", minutes, seconds == 0 ? "00" : std::to_string(seconds))
                      : std::to_string(_levelMoves));
}

void LevelScorePanel::build() {
    StepperPanel::build();
    addLabel("3 stars score");
    addButtons("score");
    setLevelScore(startValue(&EditingLevelData::levelScore, appData().editorLevelScore));
}

void LevelScorePanel::onStep(int direction) {
    // The step and the floor are both 200, so 400 goes down to 200 and stays there.
    setLevelScore(stepped(_levelScore, direction, SCORE_STEP, SCORE_STEP));
}

void LevelScorePanel::setLevelScore(int levelScore) {
    appData().editorLevelScore = _levelScore = levelScore;
    appData().write();
    showValue(std::to_string(levelScore));
}

// Must run before the first setCount, so that the number is added last and lies over the shade.
void IndicatorPanel::createPictureButtons(const std::string& picture) {
    constexpr double LOWER_TOP = 100;
    constexpr Rect COUNT_PLATE{4, 72, SIDE - 8, 36};

    for (const int direction : {-1, 1}) {
        // The direction is captured by value, because the loop variable is gone by the time the
        // button is touched.
        const auto button = ButtonUtil::createButton(picture, {}, {}, {this, [this, direction] { onStep(direction); }},
                                                     getEditorAtlas());
        button->setName(signedName(picture, direction));
        stretch(*button->btnBackImage, SIDE, SIDE);
        addCentered(*button, makeImage(signPicture(direction), getEditorAtlas()), {SIDE / 2, SIDE / 2});
        // The minus button takes place 0 and the plus button place 1, the same order as in
        // addButtons.
        _buttons[direction < 0 ? 0 : 1] = addAt(*content, button, {0, direction < 0 ? 0 : LOWER_TOP});
    }
    // The plate reaches from 72 to 108 and so overlaps the lower button, which starts at 100. It
    // is added after the buttons to lie on top of them.
    addShade(*content, COUNT_PLATE);
}

void IndicatorPanel::onStep(int direction) {
    setCount(stepped(_count, direction, 1, 0));
}

// Keeps and shows the number. The derived panels add the writing to the record.
void IndicatorPanel::setCount(int count) {
    _count = count;
    showValue(std::to_string(count), {SIDE / 2, 72}, 36, SIDE - 8);
}

void DropDownIndicatorPanel::build() {
    IndicatorPanel::build();
    createPictureButtons("dropDown1");
    // There is no saved default for this count, so it starts at 0 without a record.
    setCount(startValue(&EditingLevelData::dropDown, 0));
}

void DropDownIndicatorPanel::setCount(int count) {
    IndicatorPanel::setCount(count);
    // Without a record the count lives in the panel alone and is lost with it.
    if (record() != nullptr) {
        record()->dropDown = count;
    }
}

// Resets the count once no drop-down item is left on the grid. While at least one remains, the
// count stays as it was set, whatever the number of items.
void DropDownIndicatorPanel::updateCount() {
    for (const Cell cell : editor()->tileMatrix.cells()) {
        if (editor()->tileMatrix.at(cell)->isDropDown()) {
            return;
        }
    }
    setCount(0);
}

void ColorCountIndicatorPanel::build() {
    IndicatorPanel::build();
    // The colour number chooses both the picture and the target in the record, so it must be set
    // before build.
    createPictureButtons(std::string(TileFactory::getTileStrByNum(_colorNum)));
    setCount(record() != nullptr ? record()->targetOfColor(_colorNum) : 0);
}

void ColorCountIndicatorPanel::setCount(int count) {
    IndicatorPanel::setCount(count);
    if (record() != nullptr) {
        record()->setTargetOfColor(_colorNum, count);
    }
}

void PrivateLevelPanel::build() {
    View::build();
    createContent(nullptr, adaptSize(_pos));
    addText(*content, "private", {0, 4}, {.maxWidth = 190});
    addText(*content, "level", {0, 68}, {.maxWidth = 120});

    _checkBox = make<CheckBox>(Point{128, 68}, "private", CheckBox::Look{.side = 64, .showsName = false});
    content->addChild(_checkBox->content);
    _checkBox->setSelected(appData().isPrivateLevels != 0);
    _checkBox->touchEvent.addListener(this, &PrivateLevelPanel::onTouch);
}

void PrivateLevelPanel::onTouch() {
    // The new state is the opposite of the saved one, not of the check box. Any value but 0 counts
    // as private, and 1 is what gets stored.
    const bool isPrivate = appData().isPrivateLevels == 0;
    appData().isPrivateLevels = isPrivate ? 1 : 0;
    appData().write();
    _checkBox->setSelected(isPrivate);
    // Dispatched last, so listeners find the new state already saved and shown.
    changeEvent.dispatch();
}

} // namespace pelmora
