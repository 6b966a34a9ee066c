#pragma once

#include <string>

namespace pelmora {

/// The places that economy records name.
class Locations {
public:
    // TODO
    static constexpr int INLEVEL = 1;

    static int getLocation() { return INLEVEL; }
    static int getLocationByName(const std::string& /*name*/) { return INLEVEL; }
    static int getFBConnectLocation(const std::string& /*name*/) { return INLEVEL; }
    static std::string getIAPlocationName() { return {}; }
};

} // namespace pelmora
