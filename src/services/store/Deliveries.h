#pragma once

#include "base/Object.h"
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

    /// Leaves a purchase that is being handed over pending for the next run, unless `releaseHeld` comes first.
    void hold(const std::string& productId);
    void releaseHeld();

protected:
    void build() override;

private:
    /// The game credits nothing in the background and may be ended there, so purchases wait on disk meanwhile.
    [[nodiscard]] bool canHandOver() const;
    void handOver(const std::string& productId) const;
    void handOverKept();

    ServicesStore& _store;
    OVPurchases::ProductHandler _handler;
    int _heldCount = 0; ///< The first so many pending purchases have been handed over in this run.
};

} // namespace pelmora
