/*
 * Builds a dialog around one picture, whose name is stored first because createDialog() takes no
 * argument and reads it from the field.
 */
#include "game/ui/dialogs/KapraDialog.h"

namespace pelmora {

void KapraDialog::createPicturePanel(double width, double height, std::string name) {
    setFrameSize(width, height);
    createBlackBack();
    createKapraDialog(std::move(name));
}

void KapraDialog::createKapraDialog(std::string name) {
    _backName = std::move(name);
    createDialog();
}

void KapraDialog::createDialog() {
    createPanel();
    addStaticMovie(*_panel, _backName);
    updateDialogPositionAfterCreation();
}

} // namespace pelmora
