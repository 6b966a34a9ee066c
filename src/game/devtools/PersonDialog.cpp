/*
 * Lists the developer ids as check boxes and stores the chosen one as the current person. The
 * boxes report touches to the dialog, which keeps a single choice; saving writes that choice to
 * the app data and closes the dialog. Saving without a choice shows a brief message instead and
 * leaves the dialog open.
 */
#include "game/devtools/PersonDialog.h"

#include "display/Display.h"
#include "game/app/AppData.h"
#include "game/devtools/DevWidgets.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace pelmora {

namespace {

constexpr Rect PANEL{0, 0, 880, 840};
constexpr Point FIRST_BOX{54, 168};
constexpr Point BOX_PITCH{400, 100};
constexpr int BOXES_PER_COLUMN = 5;

} // namespace

std::vector<std::string> PersonDialog::PERSON_IDS() {
    constexpr std::ptrdiff_t RELEASE_ID_INDEX = 6;
    std::vector<std::string> ids = platform().settings->developerNames;
    // A shorter list gets the extra id at its end: with four names it comes fifth.
    ids.insert(ids.begin() + std::min(RELEASE_ID_INDEX, std::ssize(ids)), "prodaction");
    return ids;
}

void PersonDialog::build() {
    Dialog::build();
    setFrameSize(PANEL.width, PANEL.height);
    createBlackBack();
    createPanel();
    centerPanel();
    addShade(*_panel, PANEL);
    addPlainText(*_panel, "You have to register", {centerX(), 50}, {.size = 64, .align = HAlign::Center});

    for (const std::string& id : PERSON_IDS()) {
        // The size before the new box is added is that box's index. The seventh has index 6, so
        // column 1, row 1, at {454, 268}.
        const auto [column, row] = std::div(static_cast<int>(_boxes.size()), BOXES_PER_COLUMN);
        const Point place = FIRST_BOX + Point{BOX_PITCH.x * column, BOX_PITCH.y * row};
        const auto& box = _boxes.emplace_back(make<CheckBox>(place, id, CheckBox::Look{.side = 72}));
        _panel->addChild(box->content);
        box->touchEvent.addListener(this, &PersonDialog::onDeviceTouch);
    }
    addTextButton(*_panel, "Save", {560, 650}, 280, 1, {this, &PersonDialog::onSave});
}

void PersonDialog::onDeviceTouch(CheckBox* checkBox) {
    // Clearing comes before selecting, so a touch on the box already chosen leaves it selected.
    if (_choice) {
        _choice->unSelect();
    }
    _choice = shared(checkBox);
    _choice->select();
}

void PersonDialog::onSave() {
    if (!_choice) {
        showError();
        return;
    }
    appData().personId = _choice->name;
    appData().write();
    onRemove();
}

void PersonDialog::showError() {
    // One message at a time: presses during the fade add no second label.
    if (_errorLabel) {
        return;
    }
    _errorLabel = addPlainText(*_panel, "Invalid data", {FIRST_BOX.x, 706}, {.size = 52, .color = 0xFF4444});
    globalClock().tween(_errorLabel, 0.4).delay(0.5).alpha(0).onComplete(this, [this] {
        // Emptying the member lets the next failed save show the message again.
        freeImageObject(std::exchange(_errorLabel, nullptr));
    });
}

void PersonDialog::destroy() {
    if (_errorLabel) {
        // A fade still running would otherwise call back into a dialog that is being taken down.
        globalClock().removeTweens(_errorLabel);
    }
    Dialog::destroy();
}

} // namespace pelmora
