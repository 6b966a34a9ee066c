#pragma once

#include "base/Object.h"

namespace pelmora {

/// The running level editor.
class EditorLocation : public Object {
public:
    static EditorLocation* instance() { return nullptr; } // TODO
};

} // namespace pelmora
