/*
 * Warns the player, and on a yes wipes the progress and goes to the main menu. The cloud's level
 * record is removed first, then the local data is reset and saved, and last the player's entry in
 * the database is brought into line. Goods survive the reset.
 */
#include "game/dialogs/settings/ClearProgressConfirmDialog.h"

#include "game/app/BonusesBank.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/Parse.h"
#include "game/cloud/ParseDB.h"
#include "game/dialogs/DialogTools.h"
#include "game/screens/MainMenu.h"

namespace pelmora {

namespace {

/// A new start has at least the stocks of a new player. What was bought beyond them stays.
void refillStocks(AppData& data) {
    // Stocks are only raised: one below the start count goes up to it, one above it stays.
    // Diamonds go through the bank, while the boosters are set directly.
    if (data.diamondCount < AppData::START_DIAMOND_COUNT) {
        bonusesBank().setDiamondCount(AppData::START_DIAMOND_COUNT);
    }
    for (int* stock : {&data.bomb1Count, &data.bomb2Count, &data.bomb3Count}) {
        *stock = std::max(*stock, AppData::START_BOMB_COUNT);
    }
    for (int* stock : {&data.prebooster1Count, &data.prebooster2Count}) {
        *stock = std::max(*stock, AppData::START_PREBOOSTER_COUNT);
    }
}

void clearProgress() {
    AppData& data = appData();
    // The record carries the furthest level, so it goes first.
    CloudManager::logResetProgress();
    cloudManager().removeLevelData(data.playerId, true);

    data.maxDoneLevel = 0;
    data.maxUploadedLevel = 0;
    data.friendsBehindYouIds.clear();
    refillStocks(data);
    data.scores.clear();
    data.stars.clear();
    // One write saves the whole reset, so changes to the data belong above it.
    data.write();

    // Comes after the refill, so the diamonds sent are those the player starts anew with. The
    // reset counter goes up by one.
    ParseDB::instance().updatePlayer(
        {{"maxDoneLevel", 0}, {"resetProgress", Parse::increment(1)}, {"diamonds", data.diamondCount}});
}

} // namespace

void ClearProgressConfirmDialog::build() {
    Dialog::build();
    createFramedPanel(918, 1098, getText(Language::TITLE_Warning));
    addTextBlock(*_panel, getText(Language::txt_clear_descr), {centerX(), 364}, BODY_TEXT);

    // Names the level to be played next: with 24 levels done, the button offers to stay at 25.
    const std::string stay = getText(Language::txt_stay_at) + " " + std::to_string(appData().maxDoneLevel + 1);
    addAnchored(*_panel, ButtonUtil::createGreenButton(stay, {}, {this, &ClearProgressConfirmDialog::onClose}, 674),
                {centerX(), 626});
    addAnchored(
        *_panel,
        ButtonUtil::createRedButton(getText(Language::TXT_Clear), {}, {this, &ClearProgressConfirmDialog::onClear}),
        {centerX(), 828});
    createCloseButton();
    adaptDialogSize();
    tweenDialog();
}

void ClearProgressConfirmDialog::onClear() {
    if (acceptTap()) {
        clearProgress();
        app().changeScreen<MainMenu>();
    }
}

} // namespace pelmora
