#pragma once

#include "platform/Value.h"

namespace pelmora {

/// The chest event's saved record.
struct ChestEventSavableData {
    // TODO: the other fields.
    int goldKeysCount = 0;
    bool isEventLevelLaunched = false; ///< Written, but false after every restart.

    /// The form in which the store keeps the record.
    [[nodiscard]] Value toValue() const {
        return Value::Record{{"goldKeysCount", goldKeysCount}, {"isEventLevelLaunched", isEventLevelLaunched}};
    }
};

/// Makes chest event records, fresh or from the store.
struct ChestEventSavableDataHelper {
    static ChestEventSavableData DefineDefaultData() { return {}; }

    /// Whatever the value lacks, and all of it for null, takes its start value.
    static ChestEventSavableData Parse(const Value& shared) {
        return {.goldKeysCount = shared["goldKeysCount"].asInt().value_or(0)}; // TODO
    }
};

} // namespace pelmora
