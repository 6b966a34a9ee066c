/*
 * Plays an app store with a fixed list of goods and a ledger of sales that is kept in storage. A
 * purchase opens a sheet; buying writes a ledger entry and then announces it, and the entry stays
 * pending until consumePurchase() removes it. Outcomes reach the game between frames, mostly as
 * events. The faults are looked up when an answer runs, not when it is asked for.
 */
#include "standins/TestStore.h"

#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "platform/native/Attribution.h"
#include "standins/Sheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace pelmora {

namespace {

constexpr const char* CODE_CANCELLED = "1";
constexpr const char* CODE_ERROR = "6";
constexpr const char* CODE_ALREADY_OWNED = "7";

// These are places in the option list of makePurchase(), counted from 1. The third option has no
// name here, as whatever is neither of these two fails.
constexpr int OPTION_BUY = 1;
constexpr int OPTION_CANCEL = 2;

struct Goods {
    std::string_view id;
    const char* title;
    double price;
};

// An id outside this list is reported as invalid by requestProducts() and refused by
// makePurchase().
constexpr auto GOODS = std::to_array<Goods>({
    {"pm_pack1", "20 diamonds", 1.99},
    {"pm_pack2", "55 diamonds", 4.99},
    {"pm_pack3", "175 diamonds", 14.99},
    {"pm_pack4", "500 diamonds", 39.99},
    {"pm_pack1_sale", "20 diamonds, on sale", 0.99},
    {"pm_pack2_sale", "55 diamonds, on sale", 2.49},
    {"pm_pack3_sale", "175 diamonds, on sale", 7.49},
    {"pm_pack4_sale", "500 diamonds, on sale", 19.99},
    {"pm_starter", "Starter bundle", 2.99},
    {"pm_awesome", "Awesome bundle", 1.99},
    {"pm_ultimate", "Ultimate bundle", 0.99},
});

std::optional<StoreProduct> productOf(const std::string& id) {
    const auto goods = std::ranges::find(GOODS, id, &Goods::id);
    if (goods == GOODS.end()) {
        return std::nullopt;
    }
    return StoreProduct{id,    goods->title, "No money is charged.", goods->price, fmt::format("${:.2f}", goods->price),
                        "USD", "$"};
}

// Rebuilds a purchase from its ledger entry. The signed data is not stored but made anew from the
// two ids, so its form must stay stable: hasSigned() compares it with the text in a receipt.
StorePurchase purchaseOf(const std::string& transactionId, const Value& entry) {
    const std::string productId = entry["product"].asText().value_or("");
    return {.transactionId = transactionId,
            .productId = productId,
            .state = PurchaseState::Purchased,
            .signature = entry["signature"].asText().value_or(""),
            .signedData = toJson(Value::Record{{"orderId", transactionId}, {"productId", productId}})};
}

StoreFailure plannedFailure() {
    return {CODE_ERROR, "The test store was told to fail."};
}

} // namespace

TestStore::TestStore(Sheets& sheets) : _sheets(sheets), _ledger(platform().storage->openStore("test_store")) {}

bool TestStore::hasSigned(const PurchaseReceipt& receipt) const {
    // The key must be the one given to setUp(), and both text and signature must belong to the
    // same pending sale. Once a purchase is consumed, its receipt no longer matches.
    return receipt.publicKey == _publicKey && std::ranges::any_of(pendingPurchases(), [&](const StorePurchase& sold) {
               return sold.signedData == receipt.signedData && sold.signature == receipt.signature;
           });
}

bool TestStore::setUp(const std::string& publicKey) {
    _publicKey = publicKey;
    later([this] { (faults.failsSetup ? setupFailedEvent : setupSucceededEvent).dispatch(); });
    // True says only that the set-up has begun; one of the two events tells how it went.
    return true;
}

void TestStore::requestProducts(const std::vector<std::string>& ids) {
    later([this, ids] {
        if (faults.failsProducts) {
            productsFailedEvent.dispatch();
            return;
        }
        std::vector<StoreProduct> products;
        for (const std::string& id : ids) {
            if (const auto product = productOf(id)) {
                // Asked for "pm_pack1" and an unknown id, the store reports the unknown one by
                // itself and then loads a list of one product. The list is sent even when it is
                // empty.
                products.push_back(*product);
            } else {
                invalidProductEvent.dispatch(id);
            }
        }
        productsLoadedEvent.dispatch(products);
    });
}

std::vector<StorePurchase> TestStore::pendingPurchases() const {
    std::vector<StorePurchase> purchases;
    // Consuming deletes the entry, so whatever the ledger still holds is pending.
    for (const auto& [transactionId, entry] : _ledger.data()) {
        purchases.push_back(purchaseOf(transactionId, entry));
    }
    return purchases;
}

bool TestStore::isRequestValid(const PurchaseRequest& request) const {
    return !_isSheetOpen && request.quantity == 1 && productOf(request.productId);
}

bool TestStore::makePurchase(const PurchaseRequest& request) {
    // False means that nothing was started and no event will come. After true, the outcome arrives
    // as an event.
    if (!isRequestValid(request)) {
        return false;
    }
    // A product counts as owned while an unconsumed sale of it is in the ledger, so it can be
    // bought again only after consumePurchase() has done its work.
    if (std::ranges::count(pendingPurchases(), request.productId, &StorePurchase::productId) > 0) {
        later([this] { purchaseFailedEvent.dispatch({CODE_ALREADY_OWNED, "The item is already owned."}); });
        return true;
    }
    const StoreProduct product = *productOf(request.productId);
    // Set before the sheet is asked for, as it may have to wait behind others; until it closes,
    // further purchases are refused.
    _isSheetOpen = true;
    _sheets.open(
        {.title = "Test store",
         .text = fmt::format("{}: {}\n\nThis is only a test. No money is charged.", product.title, product.priceText),
         .options = {"Buy", "Cancel", "Let it fail"},
         .cancelOption = OPTION_CANCEL},
        weakly(this, [this, id = product.id](int option) { onSheetClosed(id, option); }));
    return true;
}

void TestStore::onSheetClosed(const std::string& productId, int option) {
    _isSheetOpen = false;
    if (option == OPTION_BUY) {
        // The sale is made while the callback is being built, so the ledger is written before the
        // event goes out. Should the game end in between, the purchase is still pending at the
        // next start.
        later([this, purchase = sell(productId)] { purchasesUpdatedEvent.dispatch({purchase}); });
        return;
    }
    const bool isCancelled = option == OPTION_CANCEL;
    // Cancelling gives code "1" and the state Cancelled, any other option code "6" and Failed. The
    // failure also carries a purchase entry that names the product.
    StoreFailure failure = isCancelled ? StoreFailure{CODE_CANCELLED, "Cancelled."} : plannedFailure();
    failure.purchases.push_back({.productId = productId,
                                 .state = isCancelled ? PurchaseState::Cancelled : PurchaseState::Failed,
                                 .error = failure.message,
                                 .errorCode = failure.errorCode});
    later([this, failure] { purchaseFailedEvent.dispatch(failure); });
}

StorePurchase TestStore::sell(const std::string& productId) {
    // The time leads, so that the ledger lists the oldest first.
    const std::string transactionId = fmt::format("TEST-{}-{}", platform().time->now(), makeId());
    // The signature is an id of its own, separate from the one that ends the transaction id.
    _ledger.set(transactionId, Value::Record{{"product", productId}, {"signature", makeId()}});
    save(_ledger);
    // Built from the stored entry, so that it equals what pendingPurchases() gives later.
    return purchaseOf(transactionId, _ledger.get(transactionId));
}

void TestStore::finishPurchase(const StorePurchase& /*purchase*/, FinishHandler onResult) {
    later([this, onResult = std::move(onResult)] {
        // An empty optional means success. The ledger is left alone: a finished purchase stays
        // pending until it is consumed.
        onResult(faults.failsFinish ? std::optional(plannedFailure()) : std::nullopt);
    });
}

void TestStore::consumePurchase(const StorePurchase& purchase) {
    // The entry goes between frames, so a purchase of the same product in the meantime still finds
    // it owned.
    later([this, transactionId = purchase.transactionId] {
        _ledger.remove(transactionId);
        save(_ledger);
    });
}

void TestStore::restorePurchases() {
    later([this] {
        if (faults.failsRestore) {
            restoreFailedEvent.dispatch(plannedFailure());
            return;
        }
        std::vector<StorePurchase> restored;
        for (const StorePurchase& owned : pendingPurchases()) {
            // The restored purchase wraps the owned one: its transaction id and signature are
            // found only in the original.
            restored.push_back({.productId = owned.productId,
                                .state = PurchaseState::Restored,
                                .original = std::make_shared<StorePurchase>(owned)});
        }
        // The purchases go out before the success event, so listeners have them by then. With an
        // empty ledger both events still come.
        purchasesUpdatedEvent.dispatch(restored);
        restoreSucceededEvent.dispatch();
    });
}

} // namespace pelmora
