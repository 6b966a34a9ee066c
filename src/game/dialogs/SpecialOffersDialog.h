#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// The offer of a pack or a bundle at a lower price.
class SpecialOffersDialog : public Dialog {
public:
    static void onDestroyAfterBuy() {} // TODO
};

} // namespace pelmora
