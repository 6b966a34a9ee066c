/*
 * Builds a panel with one `FriendCell2` per friend who has overtaken the player. The rows come
 * from the ids that the cloud manager collected or, for developers, from fixed samples. Both
 * sources return finished rows, so the layout does not care which one was used.
 */
#include "game/dialogs/friends/BeatenDialog.h"

#include "game/cloud/CloudManager.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/friends/FriendCell2.h"

namespace pelmora {

namespace {

using Rows = std::vector<std::shared_ptr<FriendCell2>>;

constexpr std::size_t MAX_ROWS = 4;

Rows sampleRows() {
    Rows rows;
    for (const auto& [name, level] :
         {std::pair{"Mila", 234}, {"Jonas", 235}, {"Oksana", 236}, {"Maximiliane-Sophie", 256}}) {
        // The cell keeps a reference to this local, which ends with the pass, so `make` has to
        // build the row at once.
        FriendData sample{.maxDoneLevel = level, .name = name};
        rows.push_back(make<FriendCell2>(sample));
    }
    return rows;
}

Rows friendRows() {
    Rows rows;
    for (const std::string& id : cloudManager().friendsBeatenYouIds) {
        // A log-out may have taken the record away since.
        if (FriendData* person = cloudManager().getFriendDataById(id); person && rows.size() < MAX_ROWS) {
            rows.push_back(make<FriendCell2>(*person));
        }
    }
    return rows;
}

} // namespace

void BeatenDialog::build() {
    Dialog::build();
    createFramedPanel(918, 1478, getText(Language::TITLE_BEATEN));
    addTextBelow(*_panel, getText(Language::BEATEN_DESCR), {centerX(), 126}, {.rowSpacing = 4, .maxWidth = 800});
    createRows();
    addPulsing(ButtonUtil::createGreenButton(getText(Language::txt_got_it), {}, {this, &BeatenDialog::onClose}),
               {centerX(), 1234}, VAlign::Top);
    createCloseButton();
    adaptDialogSize();
}

void BeatenDialog::createRows() {
    constexpr double ROW_STEP = 226;
    constexpr double MIDDLE = 750;
    const Rows rows = _isDebug ? sampleRows() : friendRows();
    // The block of rows is centred on `MIDDLE`: four rows start at 750 - 226 * 4 / 2 = 298, a
    // single one at 637.
    double top = MIDDLE - ROW_STEP * static_cast<double>(rows.size()) / 2;
    for (const auto& row : rows) {
        addAt(*_panel, row->content, {38, top});
        top += ROW_STEP;
    }
}

} // namespace pelmora
