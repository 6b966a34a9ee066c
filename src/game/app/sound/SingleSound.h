#pragma once

#include "framework/sound/Sound.h"
#include "game/app/Controller.h"

namespace pelmora {

/// Plays one of a list of sounds and then rests for some frames, so that a sound asked for every frame does not pile
/// up.
class SingleSound : public Controller {
public:
    /// The list must not be empty.
    SingleSound(std::vector<SoundClass> sounds, int soundFrameLength)
        : _sounds(std::move(sounds)), _soundFrameLength(soundFrameLength) {}

    /// An index outside the list picks by lot.
    void playSound(int index = -1);

    /// Counts one frame of the rest.
    void step() override;

private:
    const std::vector<SoundClass> _sounds;
    const int _soundFrameLength;
    int _stepsToRest = 0;
};

} // namespace pelmora
