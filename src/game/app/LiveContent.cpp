/*
 * Makes a display object pulse by tweening its scale between two multiples of its scale at rest.
 * Each tween starts the next on completion with the targets swapped, and `_tween` follows the
 * current one for `stop` and `resume`.
 */
#include "game/app/LiveContent.h"

#include "display/Display.h"

namespace pelmora {

void LiveContent::build() {
    // Taken before the first change of scale, because each later target is a multiple of it.
    _restScale = {_displayObject->scaleX(), _displayObject->scaleY()};
    _displayObject->setScale(_restScale.x * MAX_SCALE, _restScale.y * MAX_SCALE);
    swing(MIN_SCALE, MAX_SCALE);
}

void LiveContent::swing(double to, double thenTo) {
    _tween = globalClock()
                 .tween(_displayObject, SCALE_TIME)
                 .scaleX(_restScale.x * to)
                 .scaleY(_restScale.y * to)
                 .onComplete(this, [this, to, thenTo] { swing(thenTo, to); })
                 .handle();
}

void LiveContent::stop() {
    globalClock().remove(_tween);
}

void LiveContent::resume() {
    globalClock().add(_tween);
}

void LiveContent::destroy() {
    // This ends the chain too, since no completion is left to start another swing.
    globalClock().removeTweens(_displayObject);
    _tween = nullptr;
}

} // namespace pelmora
