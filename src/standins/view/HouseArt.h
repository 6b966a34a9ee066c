#pragma once

#include <memory>

// The pictures of the house ads. Each says that it is a house ad.

namespace pelmora {

class Sprite;

std::shared_ptr<Sprite> makeHouseBanner(double width, double height);

/// The picture on an interstitial or rewarded card: the cat, cut from the start-up picture.
std::shared_ptr<Sprite> makeHousePoster(double width, double height);

} // namespace pelmora
