#pragma once

namespace pelmora {

/// The build switches.
struct Config {
    static constexpr bool DEV_MODE = false;
    static constexpr bool IS_IOS = false;
    static constexpr bool IS_ANDROID = true;
};

} // namespace pelmora
