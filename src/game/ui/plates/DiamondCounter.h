#pragma once

#include "game/ui/ViewUIBase.h"

namespace pelmora {

class Image;
class TextField;

/// The player's diamonds, at the top right. It places itself; its owner adds `content` to the diamond layer.
class DiamondCounter : public ViewUIBase {
public:
    /// Null without a button.
    std::shared_ptr<TouchButton> plusBtn;

    /// With a button, a tap on the plate opens the diamond shop.
    explicit DiamondCounter(bool withButton) : _withButton(withButton) {}

    /// In stage units.
    static int positionX();

    /// Lets the diamond swell for a moment.
    void tweenDiamonds();
    void destroy() override;

protected:
    void build() override;

private:
    static void onGetDiamondTouched();
    void onDiamondChange();

    const bool _withButton;
    std::shared_ptr<TextField> _txt;
    std::shared_ptr<Image> _diamondImage;
};

} // namespace pelmora
