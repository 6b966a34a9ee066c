#pragma once

#include "base/Object.h"

namespace pelmora {

/// Shuffles a range of levels.
class LockalLevelsManager : public Object {}; // TODO

} // namespace pelmora
