#pragma once

#include "base/Geometry.h"

#include <string>
#include <string_view>

namespace pelmora {

/// What follows a command's name, taken from the front. Each operation throws when the text does not fit.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(text) {}

    std::string word();
    double real();
    int integer();
    Point point() { return {real(), real()}; }

    /// All that is left, blanks inside it included.
    std::string rest();

    [[nodiscard]] bool isEmpty() const;

    /// Whether exactly so many numbers are left.
    [[nodiscard]] bool areNumbers(int count) const;

private:
    std::string_view _rest;
};

} // namespace pelmora
