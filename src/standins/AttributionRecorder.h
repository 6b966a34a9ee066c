#pragma once

#include "platform/native/Attribution.h"
#include "standins/StandIn.h"

namespace pelmora {

class TestStore;

/// Writes the latest attribution events to a file of the data folder, and validates the test store's purchases.
class AttributionRecorder : public StandIn, public Attribution {
public:
    static constexpr const char* FILE_NAME = "attribution.log";

    struct Faults {
        bool failsValidation = false;
    };

    explicit AttributionRecorder(const TestStore& store) : _store(store) {}

    Faults faults;

    void start(const AttributionOptions& /*options*/) override { _isStarted = true; }
    void setCustomerUserId(const std::string& id) override { trackEvent("customer_user_id", id); }
    void trackEvent(const std::string& name, const std::string& parameters) override;
    void validateAndLogPurchase(const PurchaseReceipt& receipt) override;

private:
    const TestStore& _store;
    bool _isStarted = false;
};

} // namespace pelmora
