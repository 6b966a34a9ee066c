/*
 * Converts between numbers and text without regard to the locale.
 */
#include "base/Numbers.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace pelmora {

std::optional<double> parseReal(std::string_view text) {
    text = trim(text);
    // `std::from_chars` accepts no leading plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Refuses leftovers as in "12px", and also "inf" and "nan", which `from_chars` would read.
    if (error != std::errc{} || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

int parseInt(std::string_view text) {
    // "3.9" gives 3 and "-3.9" gives -3.
    return toInt(parseReal(text).value_or(0));
}

std::string formatReal(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero equals 0 too, and so loses its sign.
    return value == 0 ? "0" : fmt::format("{}", value);
}

} // namespace pelmora
