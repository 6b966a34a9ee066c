#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Asks before a level is removed from the server.
class RemoveLevelDialog : public Dialog {
public:
    EventSender<RemoveLevelDialog> yesSelectedEvent{this};

protected:
    void build() override;

private:
    void onYes();
};

} // namespace pelmora
