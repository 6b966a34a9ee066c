/*
 * Building the object schedules a single call on the global clock, so a board pause, which takes
 * out only the game clock, does not hold it back; destroying the object drops the call.
 */
#include "game/board/BombExploder.h"

#include "display/Display.h"
#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"

namespace pelmora {

namespace {

constexpr double CONVERSION_DELAY = 0.4;

} // namespace

void BombExploder::build() {
    Controller::build();
    startSearchNewBomb();
}

void BombExploder::startSearchNewBomb() {
    addDelayedCall(globalClock(), CONVERSION_DELAY,
                   weakly(loc()->levelProgress.get(), &LevelProgress::convertToScores));
}

void BombExploder::destroy() {
    removeAllDelayedCalls();
    Controller::destroy();
}

} // namespace pelmora
