#pragma once

// The shortcuts to the application's parts, to the running board and to the level editor.

#include "game/app/AppContext.h"
#include "game/board/BoardContext.h"

namespace pelmora {

class EditorLocation;

/// The running level editor, or null.
EditorLocation* editor();

} // namespace pelmora
