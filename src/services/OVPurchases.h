#pragma once

#include "base/Callback.h"

#include <map>
#include <string>

namespace pelmora {

/// The game's door to the device's store. Results arrive later, through the three handlers.
class OVPurchases {
public:
    /// Gets a product id, or "unknown".
    using ProductHandler = std::function<void(const std::string& productId)>;
    using Prices = std::map<std::string, double, std::less<>>;
    using PriceTexts = std::map<std::string, std::string, std::less<>>;

    OVPurchases() = delete;

    static void createIAPStore();

    /// Installs the handlers and hands over, newest first, what was bought while there were none. Where the failure or
    /// cancellation handler is missing, the player gets a plain alert.
    static void setIAPHandlers(ProductHandler purchased, ProductHandler failed = {}, ProductHandler cancelled = {});
    static void initIAPStore(ProductHandler purchased, ProductHandler failed = {}, ProductHandler cancelled = {});

    /// For the purchase handler, when it could not save its credit: the next run gets the purchase again, unless
    /// `confirmCredited` comes first.
    static void keepPending(const std::string& productId);
    static void confirmCredited();

    /// For the purchase handler: the store's id of the purchase that it is given, or "" where none is known. Saved with
    /// the credit, it tells a purchase that the store hands over again, when the game was ended before the services
    /// noted the delivery.
    static std::string deliveredTransaction();

    static void loadProductDetails(Callback onLoaded = {}, Callback onFailed = {}, bool forceReload = false);
    static void purchaseProduct(const std::string& productId, const std::string& additionalParameters = "");
    static void restorePurchases();
    static bool isPurchaseInProgress();

    /// Null before the store's first product list, and good until its next one.
    static const Prices* getProductPrices();
    static const PriceTexts* getFormattedProductPrices();
    static std::string formatPrice(double amount);

    static bool isIAPAvailable();
    static bool isPayingUser();
    static void setPayingUser();
    static bool isProductPurchased(const std::string& productId);
};

} // namespace pelmora
