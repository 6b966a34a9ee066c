#pragma once

#include "platform/Value.h"

// The configuration is written by hand, so a number may come as a text. Any other wrong type reads as absent.

namespace pelmora {

inline std::optional<double> lenientReal(const Value& value) {
    const auto text = value.asText();
    return text ? parseReal(*text) : value.asReal();
}

inline std::optional<int> lenientInt(const Value& value) {
    const auto real = lenientReal(value);
    return real ? std::optional(toInt(*real)) : std::nullopt;
}

/// The texts of a list, position for position: an entry that is no text reads as an empty one.
inline std::optional<std::vector<std::string>> lenientTexts(const Value& value) {
    if (value.asList() == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const Value& item : *value.asList()) {
        texts.push_back(item.asText().value_or(""));
    }
    return texts;
}

} // namespace pelmora
