#pragma once

#include "base/Geometry.h"

#include <memory>

namespace pelmora {

class DisplayObject;

enum class TouchPhase {
    Hover,      ///< The mouse moves with its button up.
    Began,      ///< The object under the finger keeps the touch until it ends.
    Moved,      ///< The finger is down and has moved.
    Stationary, ///< The finger has rested for a frame.
    Ended,      ///< The finger is lifted.
    Cancelled,  ///< The touch was taken away, by a scrolling list or by the loss of focus. It is no tap.
};

/// One notice about the finger. It goes to its target first and then to each of the target's ancestors.
struct Touch {
    TouchPhase phase = TouchPhase::Hover;
    Point global; ///< In stage coordinates, which are surface pixels.
    Point previousGlobal;
    std::shared_ptr<DisplayObject> target;

    [[nodiscard]] Point locationIn(const DisplayObject& space) const;
};

} // namespace pelmora
