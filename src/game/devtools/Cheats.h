#pragma once

#include "game/app/View.h"

namespace pelmora {

/// The developer overlay.
class Cheats : public View {
public:
    void onCommonLoaded() {} // TODO
};

} // namespace pelmora
