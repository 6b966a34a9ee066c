/*
 * Shows a message at an offset from the centre of the stage. The button is made after the text has
 * reached its final place, because it hangs below it.
 */
#include "game/ui/dialogs/InformationDialog.h"

#include "game/app/Application.h"
#include "game/screens/Screen.h"
#include "game/ui/Language.h"

namespace pelmora {

std::shared_ptr<InformationDialog> InformationDialog::add(std::string message, double xOffset, double yOffset) {
    auto dialog = make<InformationDialog>(std::move(message), xOffset, yOffset);
    app().withScreen([dialog](Screen& screen) { screen.addDialog(dialog); });
    return dialog;
}

void InformationDialog::build() {
    GummyTextDialog::build();
    // Must precede createTextPanel(), which reads it both to wrap the text and to cap the frame.
    _maxTextWidth = 900;
    createTextPanel(_message);
    // Flattens the frame alone, as the text has its own container.
    _dialogContainer->setScaleY(0.93);
    updatePanelPosition(_offset.x, _offset.y);
    createButtons();
    tweenDialog();
}

void InformationDialog::updatePanelPosition(double xOffset, double yOffset) {
    centerPanel();
    _panel->setPosition(_panel->position() + Point{xOffset, yOffset});
    _textsContainer->setPosition(_dWidth / 2.0, _dHeight / 2.0 - adaptSize(100));
}

void InformationDialog::createButtons() {
    addButtonUnderText(getText(Language::BTN_OK), {this, &InformationDialog::onOK});
}

} // namespace pelmora
