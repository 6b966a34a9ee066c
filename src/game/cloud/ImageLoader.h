#pragma once

#include "base/Object.h"

namespace pelmora {

/// Loads the pictures of people on the social network.
class ImageLoader : public Object {}; // TODO

} // namespace pelmora
