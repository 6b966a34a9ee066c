#pragma once

#include <string>

namespace pelmora {

/// Turns a completed purchase into its effects: the credit, the end of the ads, the records and the screen.
struct SuccessPurchaseResolver {
    /// Takes the id without "_sale". An unknown one credits nothing.
    static void itemPurchased(const std::string& productId);
};

} // namespace pelmora
