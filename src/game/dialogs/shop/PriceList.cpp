/*
 * Looks up store prices by product id and turns every unusable entry into an empty result: a
 * missing list, an unknown id, an empty text or a price not above 0.
 */
#include "game/dialogs/shop/PriceList.h"

#include "base/Numbers.h"
#include "services/OVPurchases.h"

namespace pelmora {

namespace {

template <class Prices>
std::optional<typename Prices::mapped_type> entryOf(const Prices* prices, std::string_view productId) {
    if (!prices || !prices->contains(productId)) {
        return std::nullopt;
    }
    return prices->find(productId)->second;
}

} // namespace

std::optional<std::string> storePriceText(std::string_view productId) {
    const auto text = entryOf(OVPurchases::getFormattedProductPrices(), productId);
    return text && !text->empty() ? text : std::nullopt;
}

std::optional<double> storePrice(std::string_view productId) {
    const auto price = entryOf(OVPurchases::getProductPrices(), productId);
    // An empty optional compares as less than any number, so this one test covers both a missing
    // price and a zero.
    return price > 0.0 ? price : std::nullopt;
}

std::string dollarText(double dollars) {
    return "$" + formatReal(dollars);
}

} // namespace pelmora
