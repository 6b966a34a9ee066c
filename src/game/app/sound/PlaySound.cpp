/*
 * Hands a sound to the app's sound manager, which must already exist.
 */
#include "game/app/sound/PlaySound.h"

#include "framework/sound/SoundManager.h"
#include "game/app/AppContext.h"
#include "game/app/Application.h"

namespace pelmora {

void playSound(SoundClass sound) {
    app().snd->playSound(sound);
}

} // namespace pelmora
