#pragma once

#include "base/Object.h"

namespace pelmora {

/// Makes avatars from profile pictures.
class FbProfilePicture : public Object {}; // TODO

} // namespace pelmora
