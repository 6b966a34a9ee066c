#pragma once

#include <functional>

namespace pelmora {

/// Calls a handler that may be empty. It runs on a copy, so the handler may replace itself.
template <class... Parameters, class... Arguments>
void callIfSet(std::function<void(Parameters...)> handler, const Arguments&... arguments) {
    if (handler) {
        handler(arguments...);
    }
}

} // namespace pelmora
