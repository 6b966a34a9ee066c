#pragma once

#include <string>

namespace pelmora {

/// Turns a completed purchase into its effects: the credit, the end of the ads, the records and the screen.
struct SuccessPurchaseResolver {
    /// Takes the id without "_sale". An unknown one credits nothing, and so does a transaction that was credited
    /// before. The credit and its transaction id are saved together.
    static void itemPurchased(const std::string& productId, const std::string& transactionId = "");
};

} // namespace pelmora
