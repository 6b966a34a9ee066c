#pragma once

#include "game/app/View.h"

namespace pelmora {

/// The picture of another game in the bottom right corner, which shows more of that game when tapped.
class CrossPromoIcon : public View {
public:
    std::shared_ptr<TouchButton> promoButton;

    explicit CrossPromoIcon(const std::shared_ptr<Sprite>& target) : _target(target) {}

    /// False when no game is promoted; there is then no `content` either.
    [[nodiscard]] bool isInited() const { return promoButton != nullptr; }

    /// Places the icon above the banner. Call it again when the banner may have gone.
    void setPositions();
    void destroy() override;

protected:
    void build() override;

private:
    const std::weak_ptr<Sprite> _target;
};

} // namespace pelmora
