#pragma once

#include "framework/sound/Sound.h"

namespace pelmora {

/// Plays an effect once, unless the player has switched the sounds off.
void playSound(SoundClass sound);

} // namespace pelmora
