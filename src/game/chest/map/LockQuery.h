#pragma once

#include <functional>

namespace pelmora {

/// Asks the main dialog whether its controls may act.
using LockQuery = std::function<bool()>;

} // namespace pelmora
