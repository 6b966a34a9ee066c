#pragma once

#include "base/Object.h"

namespace pelmora {

/// The social network's profile, sharing and invitation services.
class FbHelper : public Object {}; // TODO

} // namespace pelmora
