/*
 * Plain data for products, purchases and failures, and the abstract store that deals in them.
 * Requests go in as method calls, and most of them return nothing or a bare Boolean; the details
 * arrive through the events. Finishing a purchase is different, since it answers to a handler of
 * its own.
 */
#pragma once

#include "base/EventSender.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelmora {

struct StoreProduct {
    std::string id;
    std::string title;
    std::string description;
    // Starts at 0, so an unfilled product looks the same as a free one by this field alone.
    double price = 0;
    std::string priceText;
    std::string currencyCode;
    std::string currencySymbol;
};

enum class PurchaseState {
    Purchasing,
    Deferred,
    Purchased,
    Restored,
    Refunded,
    Removed,
    NotAllowed,
    Failed,
    Cancelled
};

struct StorePurchase {
    std::string transactionId; ///< The same whenever the store hands this purchase over.
    std::string productId;
    PurchaseState state = PurchaseState::Purchasing;
    std::string error;
    std::string errorCode;
    std::string signature;
    std::string signedData;
    // Held by pointer because a struct cannot contain itself. Copies of a purchase share the one
    // original, which is read-only, and the pointer is null unless somebody sets it.
    std::shared_ptr<const StorePurchase> original; ///< What a restored purchase restores.
};

struct StoreFailure {
    std::string errorCode;
    std::string message;
    // One failure may concern several purchases, or none.
    std::vector<StorePurchase> purchases;
};

struct PurchaseRequest {
    std::string productId;
    int quantity = 1;
};

/// The device's store. A purchase stays pending, across restarts too, until it is finished and consumed.
class Billing {
public:
    /// Gets nothing on success.
    using FinishHandler = std::function<void(const std::optional<StoreFailure>&)>;

    virtual ~Billing() = default;

    virtual bool setUp(const std::string& publicKey) = 0;
    [[nodiscard]] virtual bool canMakePayments() const = 0;
    virtual void requestProducts(const std::vector<std::string>& ids) = 0;
    [[nodiscard]] virtual std::vector<StorePurchase> pendingPurchases() const = 0;

    // Takes the same request as `makePurchase` and is const, so a request can be checked before it
    // is made.
    [[nodiscard]] virtual bool isRequestValid(const PurchaseRequest& request) const = 0;
    virtual bool makePurchase(const PurchaseRequest& request) = 0;
    // Finishing and consuming are separate steps, and a purchase that gets only one of them stays
    // pending.
    virtual void finishPurchase(const StorePurchase& purchase, FinishHandler onResult) = 0;
    virtual void consumePurchase(const StorePurchase& purchase) = 0;
    virtual void restorePurchases() = 0;

    EventSender<Billing> setupSucceededEvent{this};
    EventSender<Billing> setupFailedEvent{this};
    EventSender<Billing, std::vector<StoreProduct>> productsLoadedEvent{this};
    EventSender<Billing> productsFailedEvent{this};
    EventSender<Billing, std::string> invalidProductEvent{this};
    EventSender<Billing, std::vector<StorePurchase>> purchasesUpdatedEvent{this};
    EventSender<Billing, StoreFailure> purchaseFailedEvent{this};
    // Carries no purchases, so this event alone does not tell a listener what was restored.
    EventSender<Billing> restoreSucceededEvent{this};
    EventSender<Billing, StoreFailure> restoreFailedEvent{this};
};

} // namespace pelmora
