/*
 * Takes a purchase from the player's request through validation, delivery and finishing to its
 * consumption. The store reports purchases by events, also unasked after each product load, and
 * every report is sorted by its state. Validation answers name no purchase, so a queue pairs them
 * with the purchases in the order of asking. The stage kept for each transaction stops repeated
 * reports within a run, and the delivery notes do so across runs. Building must come before
 * handlers are set, and creation must start the billing set-up before anything can be bought.
 */
#include "services/store/InAppStore.h"

#include "base/Diagnostics.h"
#include "platform/native/Attribution.h"
#include "services/OVMobileUtils.h"
#include "services/core/CallIfSet.h"
#include "services/core/DeviceFacts.h"
#include "services/core/ServicesStore.h"
#include "services/store/Deliveries.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace pelmora {

namespace {

constexpr const char* STORE_ERROR = "Store Error";
constexpr const char* STORE_NOT_AVAILABLE = "Store not available";
constexpr const char* UNKNOWN_PRODUCT = "unknown";
constexpr const char* CODE_ALREADY_OWNED = "7";

bool isCancellationCode(const std::string& code) {
    return code == "1" || code == "-1005";
}

void alert(const std::string& message, const std::string& title) {
    showNativeAlert({title, message, {"OK"}});
}

/// Tells the game, or, where it has no handler, the player.
// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the handler may replace the store's handlers.
void report(OVPurchases::ProductHandler handler, const std::string& productId, const std::string& message,
            const std::string& title = STORE_ERROR) {
    // A handler gets only the product id; the message and title are used only for the alert.
    if (handler) {
        handler(productId);
    } else {
        alert(message, title);
    }
}

std::string uncharged(const std::string& what) {
    return what + ". No money was taken from your account.";
}

void traceFailedFinish(const std::optional<StoreFailure>& failure) {
    if (failure) {
        trace(fmt::format("Could not finish a purchase: [{}] {}", failure->errorCode, failure->message));
    }
}

} // namespace

void InAppStore::build() {
    _billing = nativeServices().billing;
    _deliveries = make<Deliveries>(_store);
    if (Attribution* attribution = nativeServices().attribution) {
        attribution->validatedEvent.addListener(this, &InAppStore::validated);
        attribution->validationFailedEvent.addListener(this, &InAppStore::validateFailed);
    }
}

void InAppStore::create() {
    // Without a billing service or a licence key the set-up never starts, so billing does not
    // become ready and product loads end in their failure callback.
    if (_billing == nullptr || !_config.androidlicensekey) {
        return;
    }
    // The listeners come first, so that a result raised during the set-up call is not missed.
    listenToStore();
    trace(fmt::format("Billing set-up started: {}", _billing->setUp(*_config.androidlicensekey)));
}

void InAppStore::listenToStore() {
    // This one listener stands for the whole group, so creating twice does not attach them all
    // twice.
    if (_billing->productsLoadedEvent.hasListener(this, &InAppStore::onProductsLoaded)) {
        return;
    }
    _billing->setupSucceededEvent.addListener(this, [this] {
        _isBillingReady = true;
        loadProductDetails();
    });
    _billing->setupFailedEvent.addListener(this, [this] { _isBillingReady = false; });
    _billing->productsLoadedEvent.addListener(this, &InAppStore::onProductsLoaded);
    _billing->productsFailedEvent.addListener(this, [this] { callIfSet(_onDetailsFailed); });
    _billing->invalidProductEvent.addListener(this,
                                              [](Billing*, const std::string& id) { trace("Invalid product: " + id); });
    _billing->purchasesUpdatedEvent.addListener(this, &InAppStore::onPurchasesUpdated);
    _billing->purchaseFailedEvent.addListener(this, &InAppStore::onPurchaseFailed);
    _billing->restoreSucceededEvent.addListener(
        this, [] { alert("Your purchases have been restored!", "Purchases Restored"); });
    _billing->restoreFailedEvent.addListener(this, [](Billing*, const StoreFailure& failure) {
        alert("Restoring purchases failed: " + failure.message, STORE_ERROR);
    });
}

void InAppStore::setHandlers(ProductHandler purchased, ProductHandler failed, ProductHandler cancelled) {
    // These two are replaced before the purchase handler, because setting that one may hand over
    // pending purchases at once, and code run from there should already meet the new handlers.
    _onFailed = std::move(failed);
    _onCancelled = std::move(cancelled);
    _deliveries->setHandler(std::move(purchased));
}

void InAppStore::clearPurchasedHandler() {
    // With an empty handler, purchases validated from now on are stored as pending until a handler
    // is set again.
    _deliveries->setHandler({});
}

bool InAppStore::isAvailable() const {
    return _billing != nullptr && _billing->canMakePayments();
}

void InAppStore::loadProductDetails(Callback onLoaded, Callback onFailed, bool forceReload) {
    // Before billing is ready, the failure callback is called directly and the callbacks of an
    // earlier load stay in place.
    if (!_isBillingReady) {
        callIfSet(onFailed);
        return;
    }
    _onDetailsLoaded = std::move(onLoaded);
    _onDetailsFailed = std::move(onFailed);
    if (!isAvailable() || _config.iapids.empty()) {
        callIfSet(_onDetailsFailed);
        return;
    }
    const auto isLoaded = [this](const std::string& id) { return productForID(id) != nullptr; };
    // An empty id list has already been turned away above, so it cannot pass as fully loaded. When
    // this shortcut is taken, the store is not asked and its pending purchases are not gone
    // through; a forced reload does both.
    if (!forceReload && std::ranges::all_of(_config.iapids, isLoaded)) {
        callIfSet(_onDetailsLoaded);
        return;
    }
    for (const std::string& id : _config.iapids) {
        // Writes each flag back with the value it has, so a product already marked as bought stays
        // marked.
        _store.set(id, _store.flag(id));
    }
    _store.saveData();
    _billing->requestProducts(_config.iapids);
}

void InAppStore::onProductsLoaded(Billing*, const std::vector<StoreProduct>& products) {
    // Replaces the whole catalog, which invalidates every product pointer given out before.
    _catalog = Catalog{products};
    for (const StoreProduct& product : products) {
        _catalog->prices[product.id] = product.price;
        _catalog->texts[product.id] = product.priceText;
    }
    callIfSet(_onDetailsLoaded);
    // Comes after the catalog is filled, because validation needs the product's price and
    // currency. This is also where purchases left unfinished earlier are picked up again.
    onPurchasesUpdated(_billing, _billing->pendingPurchases());
}

// The pointer leads into the catalog and must not be kept beyond the next product load. It is null
// before the first load and for an unknown id.
const StoreProduct* InAppStore::productForID(const std::string& productId) const {
    if (!_catalog) {
        return nullptr;
    }
    const auto found = std::ranges::find(_catalog->products, productId, &StoreProduct::id);
    return found != _catalog->products.end() ? &*found : nullptr;
}

std::string InAppStore::nameOf(const std::string& productId) const {
    const StoreProduct* product = productForID(productId);
    return fmt::format("item \"{}\"", product != nullptr ? product->title : productId);
}

// Each refusal is reported here, so the caller only has to stop. The product lookup comes last, as
// it means something only for a configured id with billing ready.
bool InAppStore::mayStartPurchase(const std::string& productId) {
    if (_billing == nullptr) {
        alert("Purchase could not be started because Billing Service is not supported.",
              "Billing Service not supported");
    } else if (!OVMobileUtils::hasInternetConnection()) {
        alert("Purchase could not be started because there's no internet connection.", "No internet");
    } else if (!_isBillingReady) {
        report(_onFailed, productId, "InAppBilling is not ready yet!", STORE_NOT_AVAILABLE);
    } else if (!_billing->canMakePayments()) {
        alert("Purchases are not allowed, please check your settings.", STORE_NOT_AVAILABLE);
    } else if (std::ranges::count(_config.iapids, productId) == 0) {
        alert("The product is not available: " + productId, "Invalid product");
    } else if (productForID(productId) == nullptr) {
        // Starts a load, so that a later attempt can find the product.
        loadProductDetails();
        report(_onFailed, productId,
               "The purchase failed because the store products are not loaded yet. Please try again.");
    } else {
        return true;
    }
    return false;
}

void InAppStore::purchaseProduct(const std::string& productId, const std::string& additionalParameters) {
    if (!additionalParameters.empty()) {
        _additionalParameters = additionalParameters;
    }
    if (!mayStartPurchase(productId)) {
        return;
    }
    const PurchaseRequest request{productId};
    // Set before the purchase is started, so that an event raised during that call can clear the
    // flag without its being overwritten.
    _isPurchaseInProgress = _billing->isRequestValid(request);
    if (_isPurchaseInProgress) {
        trace(fmt::format("Purchase of {} started: {}", productId, _billing->makePurchase(request)));
    } else {
        report(_onFailed, productId,
               "The purchase failed because a previous purchase did not finish processing yet. Please try again.");
    }
}

void InAppStore::restorePurchases() {
    if (_billing != nullptr) {
        _billing->restorePurchases();
    }
}

void InAppStore::onPurchasesUpdated(Billing*, const std::vector<StorePurchase>& purchases) {
    for (const StorePurchase& purchase : purchases) {
        processPurchase(purchase);
    }
}

void InAppStore::processPurchase(const StorePurchase& purchase) {
    const std::string& id = purchase.productId;
    switch (purchase.state) {
    case PurchaseState::Purchasing:
        break;
    case PurchaseState::Deferred:
        // The approval may take days; the shop stays open meanwhile.
        _isPurchaseInProgress = false;
        break;
    case PurchaseState::Purchased:
    case PurchaseState::Restored:
        // The original purchase, where there is one, supplies the transaction id that the stages
        // and delivery notes go by.
        onPurchased(purchase.original ? *purchase.original : purchase);
        break;
    // These states end the purchase without calling a handler or alerting the player.
    case PurchaseState::Refunded:
    case PurchaseState::Removed:
    case PurchaseState::NotAllowed:
        abandon(purchase);
        break;
    case PurchaseState::Failed:
        abandon(purchase);
        report(_onFailed, id, uncharged("The purchase of " + nameOf(id) + " has failed"));
        break;
    case PurchaseState::Cancelled:
        abandon(purchase);
        report(_onCancelled, id, uncharged("The purchase of " + nameOf(id) + " was cancelled"));
        break;
    }
}

void InAppStore::onPurchased(const StorePurchase& purchase) {
    // A transaction already under way in this run is left alone. One that was delivered in an
    // earlier run but not finished has no stage, yet its delivery note is found, so it is finished
    // without a second credit. Only a transaction unknown to both goes to validation.
    if (const auto known = _stages.find(purchase.transactionId); known != _stages.end()) {
        if (known->second == Stage::Consumed) {
            _isPurchaseInProgress = false;
        }
    } else if (_deliveries->wasDelivered(purchase)) {
        finishDelivered(purchase);
    } else if (const StoreProduct* product = productForID(purchase.productId)) {
        validate(purchase, *product);
    } else {
        // It stays unfinished, so the store lists it again after the next product load.
        _isPurchaseInProgress = false;
    }
}

void InAppStore::validate(const StorePurchase& purchase, const StoreProduct& product) {
    // Stage and queue entry must exist before the request goes out, because without an attribution
    // service the failure is handled inside this very call and uses both.
    _stages[purchase.transactionId] = Stage::Validating;
    _validationQueue.push_back(purchase);
    if (Attribution* attribution = nativeServices().attribution) {
        // The additional parameters are emptied as they are taken, so they go with one purchase
        // only.
        attribution->validateAndLogPurchase({_config.androidlicensekey.value_or(""), purchase.signature,
                                             purchase.signedData, formatReal(product.price), product.currencyCode,
                                             std::exchange(_additionalParameters, "")});
    } else {
        validateFailed();
    }
}

void InAppStore::validated() {
    if (_validationQueue.empty()) {
        trace("A purchase was validated that nobody waits for");
        return;
    }
    // Copied, since removing the entry from the queue destroys it. Taking the front relies on
    // answers arriving in the order of the requests.
    const StorePurchase purchase = _validationQueue.front();
    _validationQueue.pop_front();
    // Delivery comes before finishing. If the game ends between the two, the purchase is still
    // unfinished in the store and its note prevents a second delivery; the other order could lose
    // the purchase.
    _deliveries->deliver(purchase);
    finishDelivered(purchase);
}

void InAppStore::validateFailed() {
    _isPurchaseInProgress = false;
    if (_validationQueue.empty()) {
        report(_onFailed, UNKNOWN_PRODUCT, uncharged("The purchase of unknown item could not be validated"));
        return;
    }
    const StorePurchase purchase = _validationQueue.front();
    _validationQueue.pop_front();
    // Forgetting the stage lets a later report of the same transaction be validated afresh. The
    // purchase is not finished here, as nothing was delivered for it.
    _stages.erase(purchase.transactionId);
    report(_onFailed, purchase.productId,
           uncharged("The purchase of item " + purchase.productId + " could not be validated"));
}

void InAppStore::finishDelivered(const StorePurchase& purchase) {
    _stages[purchase.transactionId] = Stage::Finishing;
    // The purchase is captured by value because the answer may come after the caller's object is
    // gone.
    _billing->finishPurchase(purchase, weakly(this, [this, purchase](const std::optional<StoreFailure>& failure) {
                                 traceFailedFinish(failure);
                                 // After a failure no stage remains, so the next report finds the
                                 // delivery note and tries only the finishing again.
                                 _stages.erase(purchase.transactionId);
                                 if (!failure) {
                                     consume(purchase);
                                 }
                                 _isPurchaseInProgress = false;
                             }));
}

void InAppStore::consume(const StorePurchase& purchase) {
    // This stage stays for the rest of the run, so a late repeat only clears the progress flag.
    _stages[purchase.transactionId] = Stage::Consumed;
    _billing->consumePurchase(purchase);
    _store.set(saved::PAYING_USER, true);
    _store.set(purchase.productId, true);
    _store.saveData();
}

void InAppStore::abandon(const StorePurchase& purchase) {
    _billing->finishPurchase(purchase, traceFailedFinish);
    _isPurchaseInProgress = false;
}

void InAppStore::onPurchaseFailed(Billing*, const StoreFailure& failure) {
    _isPurchaseInProgress = false;
    // Neither handler is called here; a restore is started instead.
    if (failure.errorCode == CODE_ALREADY_OWNED) {
        restorePurchases();
        return;
    }
    // A failure that lists no purchase gives the handler this placeholder id. Without a handler, a
    // cancellation then reads "The purchase was cancelled. No money was taken from your account."
    std::string productId = UNKNOWN_PRODUCT;
    std::string subject = "The purchase";
    if (!failure.purchases.empty()) {
        abandon(failure.purchases.front());
        productId = failure.purchases.front().productId;
        subject += " of " + nameOf(productId);
    }
    if (isCancellationCode(failure.errorCode)) {
        report(_onCancelled, productId, uncharged(subject + " was cancelled"));
    } else {
        report(_onFailed, productId, uncharged(subject + " has failed with error " + failure.errorCode));
    }
}

} // namespace pelmora
