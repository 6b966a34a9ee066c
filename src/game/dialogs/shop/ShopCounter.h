#pragma once

#include <memory>

namespace pelmora {

class DiamondCounter;

/// The diamond counter that a dialog shows above itself. On the level map it covers the map's own, and so stays put.
namespace ShopCounter {

std::shared_ptr<DiamondCounter> show(bool withButton);
void slideOut(const DiamondCounter& counter);

/// Destroys the counter, if there is one, and forgets it.
void remove(std::shared_ptr<DiamondCounter>& counter);

} // namespace ShopCounter

} // namespace pelmora
