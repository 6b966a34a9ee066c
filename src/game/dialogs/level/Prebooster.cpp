/*
 * A fixed table describes the boosters, and a pair of member pointers in each row says where its
 * stock and its chosen flag live. The accessors return references into the app data, so callers
 * write through them.
 */
#include "game/dialogs/level/Prebooster.h"

#include "game/app/AppContext.h"
#include "game/dialogs/shop/BoosterData.h"
#include "game/ui/Language.h"

namespace pelmora {

namespace {

constexpr std::array<Prebooster, 2> KINDS{{
    {Prebooster::BOMB, BoosterData::PREBOOSTER_1, "Icon_areaBombAnim", "AddBoostersBtn_PreLevelMc",
     Language::PREBOOSTER_1_PURCHASE_DIALOG_CAPTION, Language::txt_bomb, PItemType::PRELEVEL_SIMPLE,
     &SavedData::prebooster1Count, &AppData::isPrebooster1Chosen},
    {Prebooster::COLOR_BOMB, BoosterData::PREBOOSTER_2, "Icon_colorBombAnim", "AddBoosters2Btn_PreLevelMc",
     Language::PREBOOSTER_2_PURCHASE_DIALOG_CAPTION, Language::txt_colorb, PItemType::PRELEVEL_COLOR,
     &SavedData::prebooster2Count, &AppData::isPrebooster2Chosen},
}};

} // namespace

const Prebooster& Prebooster::ofKind(int kind) {
    // Kinds count from 1 and rows from 0, so kind 2 reads row 1. Rows must stay in kind order;
    // kind 0 or 3 throws std::out_of_range.
    return KINDS.at(kind - 1);
}

void Prebooster::clearChoices() {
    for (const Prebooster& booster : KINDS) {
        booster.isChosen() = false;
    }
}

int& Prebooster::stock() const {
    return appData().*stockField;
}

bool& Prebooster::isChosen() const {
    return appData().*choiceField;
}

} // namespace pelmora
