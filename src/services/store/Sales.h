#pragma once

#include "base/Object.h"
#include "platform/Value.h"
#include "services/SaleData.h"

namespace pelmora {

class InAppStore;
class ServicesStore;

/// Knows which sale runs now. A push sale recurs by the days since install, for players who never paid; a deal runs
/// between two dates. Both schedules are kept across restarts.
class Sales : public Object {
public:
    Sales(ServicesStore& store, InAppStore& inAppStore) : _store(store), _inAppStore(inAppStore) {}

    /// A schedule that is missing or malformed ends the one before it.
    void setSchedules(const Value& deal, const Value& pushSales);

    std::optional<SaleData> runningSale();
    std::optional<SaleData> runningPushSale();
    std::optional<SaleData> runningDeal();

    /// Offers the running sale in a plain alert, at most once in three hours.
    bool tryToShowAlert();

private:
    /// Notes the price and the times, in minutes, in a sale's record and reads it.
    SaleData describe(Value::Record& record, double passed, double remaining) const;

    ServicesStore& _store;
    InAppStore& _inAppStore;
};

} // namespace pelmora
