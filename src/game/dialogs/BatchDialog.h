#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Announces a free bonus.
class BatchDialog : public Dialog {
public:
    /// The item is "BOMBS", "CROSS_BOMBS", "COLOR_BOMBS" or "DIAMONDS".
    BatchDialog(const std::string& /*item*/, int /*count*/) {} // TODO

    [[nodiscard]] bool isSuperDialog() const override { return true; }
};

} // namespace pelmora
