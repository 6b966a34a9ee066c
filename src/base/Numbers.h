#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

/// A duration, or a moment counted from 1970-01-01 00:00 UTC.
using Milliseconds = std::int64_t;

/// The one way from a real to a whole number: toward zero, NaN gives 0, and what does not fit gives the nearest limit.
template <class Integer = int>
constexpr Integer toInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

/// The number that the whole text spells, blanks around it aside, whatever the locale.
std::optional<double> parseReal(std::string_view text);

/// `parseReal` cut to a whole number; 0 for a text that is no number.
int parseInt(std::string_view text);

/// The shortest text that reads back as the value: "3", "0.25", "NaN", "Infinity".
std::string formatReal(double value);

} // namespace pelmora
