#pragma once

#include "base/Object.h"

namespace pelmora {

/// Runs the chest event.
class ChestEventManager : public Object {}; // TODO

} // namespace pelmora
