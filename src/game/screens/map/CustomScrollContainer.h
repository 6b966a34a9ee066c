#pragma once

#include "display/controls/ScrollBar.h"
#include "display/controls/ScrollContainer.h"

namespace pelmora {

/// The level map's scroll bar, skinned from the map's atlas.
class CustomScrollBar : public ScrollBar {
public:
    /// The length is in stage units.
    explicit CustomScrollBar(double length);
};

/// The window, as large as the stage, through which the level map scrolls.
class CustomScrollContainer : public ScrollContainer {
public:
    std::shared_ptr<CustomScrollBar> scrollBar;

    CustomScrollContainer();

protected:
    void build() override;
};

} // namespace pelmora
