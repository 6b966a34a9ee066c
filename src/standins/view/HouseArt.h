#pragma once

#include <memory>

// The pictures of the house ads: hearts over a city at dusk. Each says that it is a house ad.

namespace pelmora {

class Sprite;

std::shared_ptr<Sprite> makeHouseBanner(double width, double height);

/// The picture on an interstitial or rewarded card.
std::shared_ptr<Sprite> makeHousePoster(double width, double height);

} // namespace pelmora
