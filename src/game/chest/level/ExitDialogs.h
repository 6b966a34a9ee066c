#pragma once

#include "game/chest/BaseChestEventDialog.h"

// Leaving an event level costs a try, so both ways out ask first.

namespace pelmora {

/// The panel that both questions share.
class ChestEventExitDialog : public BaseChestEventDialog {
protected:
    void build() override;
};

/// Asks from the pause dialog. A yes loses the level.
class ChestEventPauseExitDialog : public ChestEventExitDialog {
protected:
    void build() override;

private:
    void onYes();
    void onNo();
};

/// Asks over the offer to continue, whose button stays in sight below it. Its opener takes it down.
class ChestEventPreDefeatExitDialog : public ChestEventExitDialog {
public:
    /// Sent once at most.
    EventSender<ChestEventPreDefeatExitDialog> ExitLevelConfirm{this};

    void destroy() override;

protected:
    void build() override;

private:
    void onExit();
};

} // namespace pelmora
