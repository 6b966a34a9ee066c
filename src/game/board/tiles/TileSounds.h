#pragma once

#include "game/app/sound/SingleSound.h"

namespace pelmora {

/// One landing sound for all the tiles that land within a few frames.
class TileOnPlaceSound : public SingleSound {
public:
    static constexpr int SOUND_FRAME_LENGTH = 10;

    TileOnPlaceSound()
        : SingleSound({Sound::TileOnPlace1S, Sound::TileOnPlace2S, Sound::TileOnPlace3S, Sound::TileOnPlace4S,
                       Sound::TileOnPlace5S},
                      SOUND_FRAME_LENGTH) {}
};

/// The same for crumbling rocks.
class RockBreakingSound : public SingleSound {
public:
    static constexpr int SOUND_FRAME_LENGTH = 5;

    RockBreakingSound()
        : SingleSound({Sound::RockBreaking1S, Sound::RockBreaking2S, Sound::RockBreaking3S, Sound::RockBreaking4S,
                       Sound::RockBreaking5S},
                      SOUND_FRAME_LENGTH) {}
};

} // namespace pelmora
