/*
 * Draws one kind of goods as a cell, with its count above the icon and its name below, all centred
 * on one vertical line.
 */
#include "game/dialogs/offers/SpecialOfferElement.h"

#include "game/dialogs/DialogTools.h"

namespace pelmora {

void SpecialOfferElement::create() {
    constexpr double MIDDLE = 166;
    // Each check names the field's default, to catch a field left unset.
    assertString(itemName, "?");
    assertString(iconName, "?");
    assertInt(itemCount, -1);
    createContent();
    addStaticMovie(*content, "shop_group1");
    addIcon(*content, iconName, {MIDDLE, 209}, 182);
    addTextBelow(*content, std::to_string(itemCount), {MIDDLE, 48}, {.size = 60, .maxWidth = 174});
    addTextBlock(*content, itemName, {MIDDLE, 350}, {.size = 46, .maxWidth = 265});
}

} // namespace pelmora
