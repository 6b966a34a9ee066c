#pragma once

#include "display/Sprite.h"

namespace pelmora {

/// The base of all buttons.
class TouchButton : public Sprite {
public:
    virtual void destroy() {} // TODO
};

} // namespace pelmora
