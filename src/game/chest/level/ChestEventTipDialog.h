#pragma once

#include "game/app/View.h"

namespace pelmora {

/// The banner that slides over the top of an event level's board and tells whether this is the first try.
class ChestEventTipDialog : public View {
public:
    /// Does nothing outside chest mode. The banner belongs to the board, and goes with it.
    static void show();

    void destroy() override;

protected:
    void build() override;

private:
    void slideIn();
    void onArrived();
};

} // namespace pelmora
