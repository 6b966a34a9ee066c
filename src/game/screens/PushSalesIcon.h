#pragma once

#include "game/app/View.h"

namespace pelmora {

/// The level map's icon of a running sale.
class PushSalesIcon : public View {
public:
    static void onDestroyAfterBuy() {} // TODO
};

} // namespace pelmora
