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
        handOver(purchase.productId);
    } else {
        Value::List kept = _store.list(saved::PENDING_PURCHASES);
        kept.emplace_back(purchase.productId);
        _store.set(saved::PENDING_PURCHASES, std::move(kept));
    }

    Value::List delivered = _store.list(saved::DELIVERED_TRANSACTIONS);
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
    Value::List kept = _store.list(saved::PENDING_PURCHASES);
    kept.emplace(kept.begin(), productId);
    _store.set(saved::PENDING_PURCHASES, std::move(kept));
    ++_heldCount;
}

void Deliveries::releaseHeld() {
    if (const int count = std::exchange(_heldCount, 0); count > 0) {
        const Value::List kept = _store.list(saved::PENDING_PURCHASES);
        _store.set(saved::PENDING_PURCHASES,
                   Value::List(std::ranges::next(kept.begin(), count, kept.end()), kept.end()));
        _store.saveData();
    }
}

bool Deliveries::canHandOver() const {
    return _handler && display().isInForeground();
}

void Deliveries::handOver(const std::string& productId) const {
    // A handler that fails after crediting must not be given the same purchase again. A copy, since it may replace
    // itself.
    guarded([handler = _handler, &productId] { handler(productId); });
}

void Deliveries::handOverKept() {
    while (canHandOver() && std::ssize(_store.list(saved::PENDING_PURCHASES)) > _heldCount) {
        Value::List kept = _store.list(saved::PENDING_PURCHASES);
        const auto productId = kept.back().asText();
        kept.pop_back();
        _store.set(saved::PENDING_PURCHASES, std::move(kept));
        if (productId) {
            handOver(*productId);
        }
        _store.saveData();
    }
}

} // namespace pelmora
