/*
 * Builds a framed panel with an icon, a two-line text and a single OK button that runs the
 * inherited `onClose`. The size is adapted last, once the panel and its contents are in place.
 */
#include "game/dialogs/level/AllLevelsDoneDialog.h"

#include "game/dialogs/DialogTools.h"

namespace pelmora {

void AllLevelsDoneDialog::build() {
    constexpr double WIDTH = 918;
    Dialog::build();
    createFramedPanel(WIDTH, 1198, getText(Language::TITLE_CONGRATS));
    addStaticMovie(*_panel, "All_level_icon", {249, 160})->setScale(1.5);
    addTextBlock(*_panel, getText(Language::txt_complete_all) + "\n" + getText(Language::txt_comingSoon),
                 {WIDTH / 2, 760}, BODY_TEXT);
    const auto ok = ButtonUtil::createGreenButton(getText(Language::BTN_OK), {}, {this, &AllLevelsDoneDialog::onClose});
    addPulsing(ok, {WIDTH / 2, 962}, VAlign::Top);
    adaptDialogSize();
}

} // namespace pelmora
