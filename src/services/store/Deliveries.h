#pragma once

#include "base/Object.h"
#include "platform/Value.h"
#include "services/OVPurchases.h"

namespace pelmora {

class ServicesStore;
struct StorePurchase;

/// Hands each validated purchase to the game once, whenever the game is ended and however often the store repeats it.
class Deliveries : public Object {
public:
    explicit Deliveries(ServicesStore& store) : _store(store) {}

    /// With a handler, hands over at once, newest first, what was kept while there was none.
    void setHandler(OVPurchases::ProductHandler handler);

    void deliver(const StorePurchase& purchase);
    [[nodiscard]] bool wasDelivered(const StorePurchase& purchase) const;

    /// While the handler runs: the store's id of the purchase that it is given, or "" where none is known. The note of
    /// a delivery is written after the handler's own save, so a handler that saves this id with its credit can tell a
    /// purchase that comes again after the game was ended between the two.
    [[nodiscard]] const std::string& transactionHandedOver() const { return _handedOver; }

    /// Leaves a purchase that is being handed over pending for the next run, unless `releaseHeld` comes first.
    void hold(const std::string& productId);
    void releaseHeld();

protected:
    void build() override;

private:
    /// The game credits nothing in the background and may be ended there, so purchases wait on disk meanwhile.
    [[nodiscard]] bool canHandOver() const;
    void handOver(const std::string& productId, const std::string& transactionId);
    void handOverKept();

    /// The pending product ids and, in the same order, their transaction ids.
    struct Kept {
        Value::List productIds;
        Value::List transactionIds;
    };
    [[nodiscard]] Kept kept() const;
    void keep(Kept kept);

    ServicesStore& _store;
    OVPurchases::ProductHandler _handler;
    std::string _handedOver;
    int _heldCount = 0; ///< The first so many pending purchases have been handed over in this run.
};

} // namespace pelmora
