#pragma once

#include "base/Object.h"
#include "platform/Value.h"

#include <limits>

namespace pelmora {

/// Builds the cloud's records and sends them.
class ParseDB : public Object {
public:
    static constexpr int NO_ERROR_ID = std::numeric_limits<int>::max();

    /// `app().parseDB`, made on first use.
    static ParseDB& instance();

    void updatePlayer(const Value::Record& playerData = {});
    void saveErrorData(int version, const std::string& message, int id = NO_ERROR_ID, const std::string& name = {},
                       const std::string& stacktrace = {});
    void sendConsent(const Value::Record& data);
};

} // namespace pelmora
