#pragma once

#include <memory>

namespace pelmora {

class DisplayObject;

/// Releases any display object, movie or batch, and gives null to write back: `_icon = free(_icon);`.
std::nullptr_t free(const std::shared_ptr<DisplayObject>& object);

} // namespace pelmora
