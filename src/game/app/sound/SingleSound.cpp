/*
 * Plays one of its sounds and then ignores requests until enough calls of step() have counted the
 * rest down.
 */
#include "game/app/sound/SingleSound.h"

#include "framework/sound/SoundManager.h"
#include "framework/util/MathUtils.h"
#include "game/app/Application.h"

namespace pelmora {

void SingleSound::playSound(int index) {
    if (_stepsToRest > 0) {
        return;
    }
    const int last = static_cast<int>(_sounds.size()) - 1;
    if (index < 0 || index > last) {
        index = std::min(last, toInt(MathUtils::getRandom(0, last)));
    }
    app().snd->playSound(_sounds.at(index));
    // A length of 3 sets 4, so the fourth step() ends the rest.
    _stepsToRest = _soundFrameLength + 1;
}

void SingleSound::step() {
    _stepsToRest = std::max(0, _stepsToRest - 1);
}

} // namespace pelmora
