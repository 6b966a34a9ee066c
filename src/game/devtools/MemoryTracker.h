#pragma once

#include "base/Object.h"

#include <string_view>

namespace pelmora {

/// Remembers objects weakly, for a developer's report of those that outlive their use.
class MemoryTracker {
public:
    static void track(const std::weak_ptr<const Object>& /*object*/, std::string_view /*label*/) {} // TODO
};

} // namespace pelmora
