#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

/// What a server reads of a web address, or of a bare path: its segments and its query variables, decoded.
struct Address {
    std::vector<std::string> path;
    std::map<std::string, std::string> query;

    explicit Address(std::string_view url);

    /// Empty for an absent variable.
    [[nodiscard]] std::string variable(const std::string& name) const;
};

} // namespace pelmora
