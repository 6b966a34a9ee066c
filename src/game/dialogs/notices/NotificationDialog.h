#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Asks the player to allow notifications. Opening it puts the next question off for some days.
class NotificationDialog : public Dialog {
public:
    /// Whether the player has come far enough, has not allowed them, and has not been asked lately.
    static bool isDue();

protected:
    void build() override;

private:
    void onAllow();
};

} // namespace pelmora
