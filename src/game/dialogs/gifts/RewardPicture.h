#pragma once

#include "display/Sprite.h"

namespace pelmora {

/// Adds a gift on its rosette, 330 wide, with the amount on a badge. The top is in design pixels.
void addRewardPicture(Sprite& panel, double top, const std::string& image, const std::string& amount);

} // namespace pelmora
