#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Offers to remove the ads.
class NoAdsDialog : public Dialog {}; // TODO

} // namespace pelmora
