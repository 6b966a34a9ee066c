#pragma once

#include "base/Object.h"

namespace pelmora {

/// Signs the player in with Apple.
class AppleSignInManager : public Object {}; // TODO

} // namespace pelmora
