/*
 * Passes purchases to the game's handler, or stores them as pending until there is a handler and
 * the game is in the foreground. Pending entries are taken from the end of the list, while
 * purchases on hold sit at its front and are counted, so one list serves both. A separate list of
 * transaction ids records what has been accepted, whether handed over or still pending.
 */
#include "services/store/Deliveries.h"

#include "base/Diagnostics.h"
#include "display/Display.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Time.h"
#include "platform/native/Billing.h"
#include "services/core/ServicesStore.h"

#include <algorithm>

namespace pelmora {

namespace {

/// Far more than a store ever leaves unfinished.
constexpr std::size_t REMEMBERED_TRANSACTIONS = 100;

} // namespace

void Deliveries::build() {
    platform().input->foregroundEvent.addListener(
        this, [this] { platform().time->post(weakly(this, &Deliveries::handOverKept)); });
}

void Deliveries::setHandler(OVPurchases::ProductHandler handler) {
    _handler = std::move(handler);
    handOverKept();
}

void Deliveries::deliver(const StorePurchase& purchase) {
    if (canHandOver()) {
        handOver(purchase.productId, purchase.transactionId);
    } else {
        Kept pending = kept();
        pending.productIds.emplace_back(purchase.productId);
        pending.transactionIds.emplace_back(purchase.transactionId);
        keep(std::move(pending));
    }

    Value::List delivered = _store.list(saved::DELIVERED_TRANSACTIONS);
    // At the limit the oldest id makes room: 100 entries become 99, then 100 again.
    if (delivered.size() >= REMEMBERED_TRANSACTIONS) {
        delivered.erase(delivered.begin());
    }
    delivered.emplace_back(purchase.transactionId);
    _store.set(saved::DELIVERED_TRANSACTIONS, std::move(delivered));
    _store.saveData();
}

bool Deliveries::wasDelivered(const StorePurchase& purchase) const {
    return std::ranges::count(_store.list(saved::DELIVERED_TRANSACTIONS), Value(purchase.transactionId)) > 0;
}

void Deliveries::hold(const std::string& productId) {
    // Whoever hands over saves the store afterwards.
    Kept pending = kept();
    // The front is the part that the held count covers, so the running hand-over loop does not
    // give this purchase out again.
    pending.productIds.emplace(pending.productIds.begin(), productId);
    pending.transactionIds.emplace(pending.transactionIds.begin(), _handedOver);
    keep(std::move(pending));
    ++_heldCount;
}

void Deliveries::releaseHeld() {
    if (const int count = std::exchange(_heldCount, 0); count > 0) {
        Kept pending = kept();
        for (Value::List* ids : {&pending.productIds, &pending.transactionIds}) {
            // The bound at the end keeps the erasure within the list if fewer entries are left
            // than were counted.
            ids->erase(ids->begin(), std::ranges::next(ids->begin(), count, ids->end()));
        }
        keep(std::move(pending));
        _store.saveData();
    }
}

bool Deliveries::canHandOver() const {
    return _handler && display().isInForeground();
}

void Deliveries::handOver(const std::string& productId, const std::string& transactionId) {
    // A handler that fails after crediting must not be given the same purchase again. A copy, since it may replace
    // itself.
    const std::string outer = std::exchange(_handedOver, transactionId);
    guarded([handler = _handler, &productId] { handler(productId); });
    _handedOver = outer;
}

void Deliveries::handOverKept() {
    // The list and the count are read anew each round, since the handler may change both. With
    // three pending and one held, two are handed over and the front one stays.
    while (canHandOver() && std::ssize(_store.list(saved::PENDING_PURCHASES)) > _heldCount) {
        Kept pending = kept();
        const auto productId = pending.productIds.back().asText();
        const auto transactionId = pending.transactionIds.back().asText();
        pending.productIds.pop_back();
        pending.transactionIds.pop_back();
        // Taken off before the handler runs, so that a hold or a nested hand-over works on a list
        // without this entry.
        keep(std::move(pending));
        if (productId) {
            handOver(*productId, transactionId.value_or(""));
        }
        _store.saveData();
    }
}

Deliveries::Kept Deliveries::kept() const {
    Kept pending{_store.list(saved::PENDING_PURCHASES), _store.list(saved::PENDING_TRANSACTIONS)};
    // Ids kept by an older version of the game have no transaction. Both lists end with the newest, so these come
    // first.
    Value::List& transactionIds = pending.transactionIds;
    // Evens out the lengths so that both lists can be popped together. Three products with one
    // transaction get two empty ids in front; one product with three transactions loses the first
    // two.
    const auto missing = std::ssize(pending.productIds) - std::ssize(transactionIds);
    if (missing > 0) {
        transactionIds.insert(transactionIds.begin(), static_cast<std::size_t>(missing), Value(""));
    } else {
        transactionIds.erase(transactionIds.begin(), std::ranges::next(transactionIds.begin(), -missing));
    }
    return pending;
}

void Deliveries::keep(Kept kept) {
    _store.set(saved::PENDING_PURCHASES, std::move(kept.productIds));
    _store.set(saved::PENDING_TRANSACTIONS, std::move(kept.transactionIds));
}

} // namespace pelmora
