#pragma once

#include "game/app/View.h"

namespace pelmora {

/// Darkens all but the diamond counter and explains the diamonds. Only its close button takes a tap.
class DiamondTip : public View {
public:
    /// The tip destroys itself when it has gone.
    void startHide();
    void destroy() override;

protected:
    void build() override;

private:
    void createCover();
    void createPanel();

    std::shared_ptr<Sprite> _cover;
    std::shared_ptr<Sprite> _panel;
    double _panelHeight = 0;
};

} // namespace pelmora
