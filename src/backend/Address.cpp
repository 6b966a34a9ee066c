/*
 * Takes a web address apart: first the query, then the scheme and host, then the path. Parts are
 * split before they are decoded, so an encoded slash stays inside its segment.
 */
#include "backend/Address.h"

#include "base/Text.h"

namespace pelmora {

Address::Address(std::string_view url) {
    if (const auto mark = url.find('?'); mark != std::string_view::npos) {
        for (const std::string& pair : split(url.substr(mark + 1), "&")) {
            const auto equals = pair.find('=');
            // A variable given twice keeps its last value.
            query[percentDecode(pair.substr(0, equals))] =
                equals == std::string::npos ? "" : percentDecode(pair.substr(equals + 1));
        }
        url = url.substr(0, mark);
    }
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) {
        // Without a slash after the host, min turns npos into the size, leaving an empty path
        // where substr would throw.
        url = url.substr(std::min(url.find('/', scheme + 3), url.size()));
    }
    for (const std::string& segment : split(url, "/")) {
        if (!segment.empty()) {
            path.push_back(percentDecode(segment));
        }
    }
}

std::string Address::variable(const std::string& name) const {
    const auto found = query.find(name);
    return found == query.end() ? "" : found->second;
}

} // namespace pelmora
