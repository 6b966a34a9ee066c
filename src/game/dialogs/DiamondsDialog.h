#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// The diamond shop.
class DiamondsDialog : public Dialog {
public:
    static void onDestroyAfterBuy() {} // TODO
};

} // namespace pelmora
