#pragma once

#include "game/app/View.h"

namespace pelmora {

/// The level map's settings and home buttons, in the bottom left corner.
class LevelPackButtons : public View {
public:
    explicit LevelPackButtons(const std::shared_ptr<Sprite>& target) : _target(target) {}

    /// Places them anew, since a purchase removes the banner under them.
    void updateOnBuy();

protected:
    void build() override;

private:
    const std::weak_ptr<Sprite> _target;
};

/// The level map's icon that starts a social login.
class FacebookConnectIcon : public View {
protected:
    void build() override;
};

} // namespace pelmora
