#pragma once

#include "game/app/View.h"

namespace pelmora {

/// A window over the current screen.
class Dialog : public View {
public:
    // TODO
    EventSender<Dialog> removeEvent{this};

    virtual void destroyDialog() {}

    /// Whether the dialog shows above all ordinary dialogs and above the gate.
    [[nodiscard]] virtual bool isSuperDialog() const { return false; }

protected:
    void build() override { createContent(); }
};

} // namespace pelmora
