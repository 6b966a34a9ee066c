/*
 * Asks for a yes or no and closes on either. It removes nothing itself: Yes dispatches
 * yesSelectedEvent, and Levels sends the request.
 */
#include "game/devtools/list/RemoveLevelDialog.h"

#include "game/devtools/DevWidgets.h"
#include "game/ui/Language.h"

namespace pelmora {

void RemoveLevelDialog::build() {
    constexpr Rect PANEL{0, 0, 596, 300};
    constexpr int BUTTON_WIDTH = 240;

    Dialog::build();
    setFrameSize(PANEL.width, PANEL.height);
    createBlackBack();
    createPanel();
    centerPanel();
    addShade(*_panel, PANEL);
    addText(*_panel, "Remove the level?", {centerX(), 30},
            {.size = 60, .color = PALE_YELLOW, .align = HAlign::Center, .maxWidth = 560});
    // The buttons span 38 to 278 and 318 to 558, which leaves 38 at both sides of the 596.
    addTextButton(*_panel, getText(Language::BTN_Yes), {38, 116}, BUTTON_WIDTH, 1, {this, &RemoveLevelDialog::onYes});
    addTextButton(*_panel, getText(Language::BTN_No), {318, 116}, BUTTON_WIDTH, 1, {this, [this] { onRemove(); }});
}

void RemoveLevelDialog::onYes() {
    yesSelectedEvent.dispatch();
    onRemove();
}

} // namespace pelmora
