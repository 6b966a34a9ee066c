#pragma once

#include "base/EventSender.h"

#include <string>

namespace pelmora {

struct AttributionOptions {
    std::string developerKey;
    std::string uninstallSenderId; ///< The push sender through which uninstalls are noticed.
    bool collectsDeviceId = true;
    bool collectsImei = true;
};

struct PurchaseReceipt {
    std::string publicKey;
    std::string signature;
    std::string signedData;
    std::string price;
    std::string currencyCode;
    std::string additionalParameters;
};

/// Credits installs and milestones to the campaigns that brought them, and validates purchases.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void start(const AttributionOptions& options) = 0;
    virtual void setCustomerUserId(const std::string& id) = 0;

    /// The parameters are JSON, or empty.
    virtual void trackEvent(const std::string& name, const std::string& parameters) = 0;

    /// The answers name no purchase, and come in the order of the requests.
    virtual void validateAndLogPurchase(const PurchaseReceipt& receipt) = 0;

    EventSender<Attribution> validatedEvent{this};
    EventSender<Attribution> validationFailedEvent{this};
};

} // namespace pelmora
