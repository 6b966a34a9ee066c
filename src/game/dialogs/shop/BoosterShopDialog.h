#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Sells one kind of booster during a level.
class BoosterShopDialog : public Dialog {
public:
    explicit BoosterShopDialog(int /*boosterNum*/) {}

    // TODO
};

} // namespace pelmora
