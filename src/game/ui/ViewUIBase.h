#pragma once

#include "game/app/View.h"
#include "game/ui/Frames.h"

namespace pelmora {

/// A view that can draw a title ribbon.
class ViewUIBase : public View {
protected:
    /// The widths of the ribbon's middle and of each end, in stage units. The caller adds the ribbon.
    virtual std::shared_ptr<Sprite> createTitleBack(int totalWidth, int endWidth) {
        return makeRibbon("bgNameDialog_e1", "bgNameDialog_e2", totalWidth, endWidth);
    }
};

} // namespace pelmora
