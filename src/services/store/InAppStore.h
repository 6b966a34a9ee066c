/*
 * Takes a purchase from the billing service's report through to its consumption. Updates come in
 * through onPurchasesUpdated() and onPurchaseFailed(), and how far each transaction has come is
 * held in _stages. The product list arrives on its own path and fills _catalog, from which prices
 * and price texts are read. The config and the ServicesStore are held by reference, so both must
 * outlive this object.
 */
#pragma once

#include "platform/native/Billing.h"
#include "services/OVPurchases.h"

#include <deque>

namespace pelmora {

class Deliveries;
class ServicesStore;
struct ServicesConfig;

/// Sells the game's products. A purchase is validated, delivered, finished and consumed, in that order and once each;
/// only a finish that failed is tried again, when the store next lists the purchase.
class InAppStore : public Object {
public:
    using ProductHandler = OVPurchases::ProductHandler;

    InAppStore(const ServicesConfig& config, ServicesStore& store) : _config(config), _store(store) {}

    void create();
    void setHandlers(ProductHandler purchased, ProductHandler failed, ProductHandler cancelled);

    /// Later purchases are kept until a handler is set again.
    void clearPurchasedHandler();

    void loadProductDetails(Callback onLoaded = {}, Callback onFailed = {}, bool forceReload = false);
    void purchaseProduct(const std::string& productId, const std::string& additionalParameters = "");
    void restorePurchases();

    [[nodiscard]] bool isAvailable() const;
    [[nodiscard]] bool isPurchaseInProgress() const { return _isPurchaseInProgress; }

    // Null before the first product list.
    [[nodiscard]] const OVPurchases::Prices* prices() const { return _catalog ? &_catalog->prices : nullptr; }
    // Points into _catalog, so don't keep the pointer across a new product list.
    [[nodiscard]] const OVPurchases::PriceTexts* priceTexts() const { return _catalog ? &_catalog->texts : nullptr; }

    // Dereferences _deliveries, which starts out null, so it must be set before the first call.
    [[nodiscard]] Deliveries& deliveries() const { return *_deliveries; }

protected:
    void build() override;

private:
    // Products, prices and texts sit in one optional, so that they appear together and no caller
    // finds prices without texts.
    struct Catalog {
        std::vector<StoreProduct> products;
        OVPurchases::Prices prices;
        OVPurchases::PriceTexts texts;
    };

    // A transaction that is missing from _stages has no stage yet.
    enum class Stage { Validating, Finishing, Consumed };

    void listenToStore();
    void onProductsLoaded(Billing* sender, const std::vector<StoreProduct>& products);
    [[nodiscard]] const StoreProduct* productForID(const std::string& productId) const;
    [[nodiscard]] std::string nameOf(const std::string& productId) const;
    [[nodiscard]] bool mayStartPurchase(const std::string& productId);

    void onPurchasesUpdated(Billing* sender, const std::vector<StorePurchase>& purchases);
    void processPurchase(const StorePurchase& purchase);
    void onPurchased(const StorePurchase& purchase);
    void validate(const StorePurchase& purchase, const StoreProduct& product);
    void validated();
    void validateFailed();
    void finishDelivered(const StorePurchase& purchase);
    void consume(const StorePurchase& purchase);
    void abandon(const StorePurchase& purchase);
    void onPurchaseFailed(Billing* sender, const StoreFailure& failure);

    const ServicesConfig& _config;
    ServicesStore& _store;
    Billing* _billing = nullptr;
    std::shared_ptr<Deliveries> _deliveries;
    ProductHandler _onFailed;
    ProductHandler _onCancelled;
    Callback _onDetailsLoaded;
    Callback _onDetailsFailed;

    bool _isBillingReady = false;
    bool _isPurchaseInProgress = false;
    std::optional<Catalog> _catalog;
    std::string _additionalParameters;
    // validated() and validateFailed() are not told which purchase they answer for, so the order
    // of this queue has to supply it.
    std::deque<StorePurchase> _validationQueue;
    // Keyed by transaction and not by product, so two purchases of one product keep separate
    // stages.
    std::map<std::string, Stage> _stages; ///< By transaction id.
};

} // namespace pelmora
