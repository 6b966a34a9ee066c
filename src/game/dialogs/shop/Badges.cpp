/*
 * Builds the badge in a fixed order: fields are checked before anything is drawn, and the text
 * goes on last, above the seal.
 */
#include "game/dialogs/shop/Badges.h"

#include "game/dialogs/DialogTools.h"

namespace pelmora {

void SpecialSaveElementBase::create() {
    checkRightContent();
    createContent();
    addStaticMovie(*content, "pl_red_new");
    createInnerContent();
}

// The text is drawn twice, the dark copy first and 2 lower, to give a shadow.
void BestPriceElement::createInnerContent() {
    constexpr Color SHADOW = 0xC5193F;
    addTextBlock(*content, getText(Language::BEST_PRICE), {130, 142}, {.size = 52, .color = SHADOW, .maxWidth = 146});
    addTextBlock(*content, getText(Language::BEST_PRICE), {130, 140}, {.size = 52, .color = WHITE, .maxWidth = 146});
}

void SavePrecentElement::createInnerContent() {
    addTextBelow(*content, "-" + saveCount, {131, 110}, {.size = 70, .color = WHITE, .maxWidth = 203});
}

} // namespace pelmora
