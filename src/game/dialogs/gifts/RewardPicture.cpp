/*
 * Stacks a rosette, the gift and the amount on a panel, all placed from one origin, so that the
 * group moves as a whole with `top`.
 */
#include "game/dialogs/gifts/RewardPicture.h"

#include "game/app/GamePlayConfig.h"
#include "game/dialogs/DialogTools.h"

#include <numbers>

namespace pelmora {

void addRewardPicture(Sprite& panel, double top, const std::string& image, const std::string& amount) {
    // The rosette is 330 wide, so its middle is at 294 + 165 = 459, half of a panel 918 wide.
    const Point origin{294, top};
    addStaticMovie(panel, "Reward_icon", origin)->setScale(1.5);

    const auto gift = addCentered(panel, makeImage(image), origin + Point{165, 171});
    const bool isDiamond = image == GamePlayConfig::DIAMONDS;
    gift->setScale(isDiamond ? 1.21 : 1.35);
    gift->setRotation(isDiamond ? -14.2 * std::numbers::pi / 180 : 0);

    // An amount with a plus sign is a character longer and gets smaller type.
    const double size = amount.starts_with('+') ? 52 : 62;
    addTextBlock(panel, amount, origin + Point{342, 299}, {.size = size, .maxWidth = 114});
}

} // namespace pelmora
