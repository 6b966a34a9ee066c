/*
 * Passes the game's calls on to the services and the device, and keeps no state of its own.
 * Buying, restoring and prices go to the in-app store, and the holding back of an uncredited
 * purchase to that store's deliveries. What the player owns is read from flags in the services'
 * saved data, so those answers do not depend on the store being available.
 */
#include "services/OVPurchases.h"

#include "platform/native/Device.h"
#include "services/core/Services.h"
#include "services/store/Deliveries.h"
#include "services/store/InAppStore.h"

namespace pelmora {

void OVPurchases::createIAPStore() {
    services().inAppStore().create();
}

void OVPurchases::setIAPHandlers(ProductHandler purchased, ProductHandler failed, ProductHandler cancelled) {
    services().inAppStore().setHandlers(std::move(purchased), std::move(failed), std::move(cancelled));
}

// Only installs the handlers. Creating the store stays a call of its own, `createIAPStore`.
void OVPurchases::initIAPStore(ProductHandler purchased, ProductHandler failed, ProductHandler cancelled) {
    setIAPHandlers(std::move(purchased), std::move(failed), std::move(cancelled));
}

void OVPurchases::keepPending(const std::string& productId) {
    services().inAppStore().deliveries().hold(productId);
}

void OVPurchases::confirmCredited() {
    services().inAppStore().deliveries().releaseHeld();
}

std::string OVPurchases::deliveredTransaction() {
    return services().inAppStore().deliveries().transactionHandedOver();
}

void OVPurchases::loadProductDetails(Callback onLoaded, Callback onFailed, bool forceReload) {
    services().inAppStore().loadProductDetails(std::move(onLoaded), std::move(onFailed), forceReload);
}

void OVPurchases::purchaseProduct(const std::string& productId, const std::string& additionalParameters) {
    services().inAppStore().purchaseProduct(productId, additionalParameters);
}

void OVPurchases::restorePurchases() {
    services().inAppStore().restorePurchases();
}

bool OVPurchases::isPurchaseInProgress() {
    return services().inAppStore().isPurchaseInProgress();
}

const OVPurchases::Prices* OVPurchases::getProductPrices() {
    return services().inAppStore().prices();
}

const OVPurchases::PriceTexts* OVPurchases::getFormattedProductPrices() {
    return services().inAppStore().priceTexts();
}

// Asks the device, not the store's price texts, so the amount need not be the price of a product.
std::string OVPurchases::formatPrice(double amount) {
    return nativeServices().device->formatCurrency(amount);
}

bool OVPurchases::isIAPAvailable() {
    return services().inAppStore().isAvailable();
}

bool OVPurchases::isPayingUser() {
    return services().store().flag(saved::PAYING_USER);
}

// Writes and saves at once on the first call; later calls find the flag set and cost no save.
void OVPurchases::setPayingUser() {
    if (!isPayingUser()) {
        services().store().set(saved::PAYING_USER, true);
        services().store().saveData();
    }
}

// The product id itself is the key of the saved flag.
bool OVPurchases::isProductPurchased(const std::string& productId) {
    return services().store().flag(productId);
}

} // namespace pelmora
