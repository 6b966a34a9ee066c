#pragma once

#include "platform/native/Billing.h"
#include "standins/StandIn.h"

namespace pelmora {

class Sheets;
struct PurchaseReceipt;

/// A store that charges no money. Its sheet offers 1 buy, 2 cancel and 3 fail. It keeps a purchase, across restarts
/// too, until the game consumes it.
class TestStore : public StandIn, public Billing {
public:
    struct Faults {
        bool failsSetup = false;
        bool forbidsPayments = false;
        bool failsProducts = false;
        bool failsFinish = false;
        bool failsRestore = false;
    };

    explicit TestStore(Sheets& sheets);

    Faults faults;

    /// Whether this store issued the receipt, for a purchase that is not yet consumed.
    [[nodiscard]] bool hasSigned(const PurchaseReceipt& receipt) const;

    bool setUp(const std::string& publicKey) override;
    [[nodiscard]] bool canMakePayments() const override { return !faults.forbidsPayments; }
    void requestProducts(const std::vector<std::string>& ids) override;
    [[nodiscard]] std::vector<StorePurchase> pendingPurchases() const override;
    [[nodiscard]] bool isRequestValid(const PurchaseRequest& request) const override;
    bool makePurchase(const PurchaseRequest& request) override;
    void finishPurchase(const StorePurchase& purchase, FinishHandler onResult) override;
    void consumePurchase(const StorePurchase& purchase) override;
    void restorePurchases() override;

private:
    void onSheetClosed(const std::string& productId, int option);
    StorePurchase sell(const std::string& productId);

    Sheets& _sheets;
    KeyValueStore& _ledger; ///< The unconsumed purchases by transaction id.
    std::string _publicKey;
    bool _isSheetOpen = false;
};

} // namespace pelmora
