/*
 * Reads a command's text from the front; what has been read is cut off the view, so the text
 * behind it must outlive the object.
 */
#include "driver/Arguments.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <stdexcept>
#include <utility>

namespace pelmora {

std::string Arguments::word() {
    if (isEmpty()) {
        throw std::runtime_error("an argument is missing");
    }
    _rest = trim(_rest);
    const std::string_view first = _rest.substr(0, _rest.find_first_of(" \t"));
    _rest.remove_prefix(first.size());
    return std::string(first);
}

double Arguments::real() {
    const std::string text = word();
    if (const auto number = parseReal(text)) {
        return *number;
    }
    throw std::runtime_error("'" + text + "' is no number");
}

int Arguments::integer() {
    return toInt(real());
}

std::string Arguments::rest() {
    const std::string first = word();
    // word() has thrown on blank text, so the answer is never empty.
    return std::string(trim(first + std::string(std::exchange(_rest, {}))));
}

bool Arguments::isEmpty() const {
    return trim(_rest).empty();
}

bool Arguments::areNumbers(int count) const {
    // Reads ahead on a copy, so the caller's place stays. For count 2, "3 4" fits, but "3", "3 x"
    // and "3 4 5" do not.
    Arguments ahead = *this;
    for (int i = 0; i < count; ++i) {
        if (ahead.isEmpty() || !parseReal(ahead.word())) {
            return false;
        }
    }
    return ahead.isEmpty();
}

} // namespace pelmora
