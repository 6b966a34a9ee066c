#pragma once

#include "game/chest/BaseChestEventDialog.h"

namespace pelmora {

/// Introduces the chest event, once, and leads to its main dialog.
class WelcomeDialogChestEvent : public BaseChestEventDialog {
protected:
    void build() override;
    [[nodiscard]] double getPhoneScale() const override { return 1; }

private:
    void onPlay();
};

} // namespace pelmora
