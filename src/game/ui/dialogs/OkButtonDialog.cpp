/*
 * Shows a titled message, placing the text with updatePanelPos() before the button that hangs
 * below it.
 */
#include "game/ui/dialogs/OkButtonDialog.h"

namespace pelmora {

void OkButtonDialog::build() {
    GummyTextDialog::build();
    createTextPanel(_description);
    createTitle(_title);
    updatePanelPos();
    addButtonUnderText("OK", {this, &OkButtonDialog::onClose});
    adaptDialogSize();
}

} // namespace pelmora
