#pragma once

#include "game/app/save/SavedData.h"

#include <span>

namespace pelmora {

/// How one field of `SavedData` goes to the store and comes back.
struct SavedField {
    /// Which calls of `AppData::clear` reset the field.
    enum class Cleared { Always, WithAllData, Never };

    const char* key;
    Cleared cleared;

    Value (*get)(const SavedData& data);

    /// Takes a stored value. Gives false, and leaves the field alone, for a value of another type.
    bool (*set)(SavedData& data, const Value& value);
};

std::span<const SavedField> savedFields();

} // namespace pelmora
