/*
 * Appends each event to a log file as a line with time, name and parameters, and answers purchase
 * validations from the test store's signatures. Until start() is called nothing is written and
 * validations fail.
 */
#include "standins/AttributionRecorder.h"

#include "base/Diagnostics.h"
#include "platform/Dates.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "standins/TestStore.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

constexpr std::size_t MAX_FILE_SIZE = 32 * 1024;

} // namespace

void AttributionRecorder::trackEvent(const std::string& name, const std::string& parameters) {
    if (!_isStarted) {
        return;
    }
    Folder& folder = platform().storage->data();
    std::string log = folder.read(FILE_NAME).value_or("");
    if (log.size() > MAX_FILE_SIZE) {
        // Drops the older half up to the end of a line, so the log still begins with a whole
        // entry. At 40000 bytes the search starts at 20000; a line break at 20050 removes 20051
        // bytes.
        log.erase(0, log.find('\n', log.size() / 2) + 1);
    }
    log += fmt::format("{} {} {}\n", formatIsoUtc(platform().time->now()), name, parameters);
    if (!folder.write(FILE_NAME, log)) {
        trace(fmt::format("Could not write {}", FILE_NAME));
    }
}

void AttributionRecorder::validateAndLogPurchase(const PurchaseReceipt& receipt) {
    // The receipt is copied, because the check runs after the caller has returned.
    later([this, receipt] {
        const bool isValid = _isStarted && !faults.failsValidation && _store.hasSigned(receipt);
        trackEvent(isValid ? "purchase_validated" : "purchase_refused",
                   fmt::format("{} {} {}", receipt.signedData, receipt.price, receipt.currencyCode));
        (isValid ? validatedEvent : validationFailedEvent).dispatch();
    });
}

} // namespace pelmora
