/*
 * Plays out the effects of two boosters that were swapped with each other. Each `start` shows an
 * explosion and leaves the real work to a delayed step, which blasts a block, sends lines or
 * launches rays with the helpers of `BoosterAction`. Pairs that blast a block keep both boosters
 * on the board until that step, while the others remove them at the start. The pair of two colour
 * bombs also spreads its launches over time, so it has to track targets still waiting as well as
 * rays in flight.
 */
#include "game/board/actions/PairActions.h"

#include "base/Numbers.h"
#include "framework/device/DeviceAdapt.h"
#include "game/board/BoardArt.h"
#include "game/board/BoardContext.h"
#include "game/board/Engine.h"
#include "game/board/effects/BoardEffects.h"
#include "game/board/effects/MovingLine.h"
#include "game/board/effects/Ray.h"
#include "game/board/tiles/Tile.h"
#include "game/board/turn/TileManager.h"

namespace pelmora {

namespace {

/// How far ahead of the pair's centre the twelve lines gather, in design pixels.
constexpr double LINE_LEAD = 34;

constexpr double RAY_INTERVAL = 0.01;

} // namespace

void PairAction::markBothSetOff() const {
    _match.firstTile->detonated = true;
    _match.secondTile->detonated = true;
}

void PairAction::takeBothOff() const {
    markBothSetOff();
    tileManager().forceRemoveTile(*takeBooster());
    tileManager().forceRemoveTile(*_match.secondTile);
}

void MegaBombBombAction::start() {
    playSound(Sound::BombS);
    engine()->add<Explosion>(Blast::BombPlBombExplosion, cellCenter(cell()));
    after(CROSS_DELAY, [this] {
        // Both boosters are marked before the blast, because its 25 cells include the pair's own
        // cell.
        markBothSetOff();
        blast(2);
        finishAfter(BLAST_TIME);
    });
}

void MegaBombCrossAction::start() {
    playSound(Sound::BombS);
    playSound(Sound::ArrowS);
    engine()->add<Explosion>(Blast::BombPlCrossExplosion, cellCenter(cell()));
    after(CROSS_DELAY, [this] {
        markBothSetOff();
        blast(2);
        sendFourLines();
    });
}

void MegaCrossCrossAction::start() {
    playSound(Sound::BombS);
    engine()->add<Explosion>(Blast::CrossPlCrossExplosion, cellCenter(cell()));
    takeBothOff();
    after(CROSS_DELAY, [this] { sendTwelveLines(); });
}

void MegaCrossCrossAction::sendTwelveLines() {
    using namespace DirectionNames;
    for (const Cell direction : {UP, DOWN, LEFT, RIGHT}) {
        const Point lead = vectorOf(direction) * toInt(adaptSize(LINE_LEAD));
        // The lanes lie side by side across the direction of travel: for a pair at (4,4),
        // horizontal lines run in rows 3, 4 and 5, vertical ones in columns 3, 4 and 5. Four
        // directions with three lanes each make twelve lines.
        const Cell across = direction.i == 0 ? DOWN : RIGHT;
        for (const Cell lane : {cell() - across, cell(), cell() + across}) {
            addLine(make<PreMovingLine>(direction, cellCenter(cell()) + lead, cellCenter(lane) + lead, lane));
        }
    }
}

void MegaColorPlBombsAction::start() {
    takeBothOff();
    const bool isBomb = _toChangeType == TilesInfo::TILE_BOMB;
    engine()->add<Explosion>(isBomb ? Blast::ColorPlusBomb1Explosion : Blast::ColorPlusCrossExplosion,
                             cellCenter(cell()));
    after(COLOR_DELAY, [this] { sendRays(); });
}

void MegaColorPlBombsAction::sendRays() {
    _match.firstTile->detonate();
    // The colour is drawn after the delay, from the board as it is by then, with both boosters
    // already gone.
    if (const int color = tileManager().getRandomColorByTilesOnLevel(); color != TileManager::NO_COLOR) {
        playSound(Sound::ColorBombS);
        playSound(_toChangeType == TilesInfo::TILE_BOMB ? Sound::BombS : Sound::ArrowS);
        for (const Cell target : cellsOfColor(color)) {
            launchRay(make<RayBomb>(target, cellCenter(cell()), START_DELAY, _toChangeType));
        }
    }
    checkRays();
}

void MegaColorColorAction::start() {
    takeBothOff();
    _explosion = engine()->add<MegaColorColorExplosion>(cellCenter(cell()));
    after(COLOR_DELAY, [this] { chooseTargets(); });
}

void MegaColorColorAction::chooseTargets() {
    playSound(Sound::ColorBombS);
    for (const Cell candidate : tileMatrix().cells()) {
        if (const Tile* tile = tileMatrix().getValue(candidate); tile != nullptr && !tile->isBonus()) {
            _targets.push_back(candidate);
        }
    }
    scheduleNextRay();
    // No ray has been launched yet, as the first one waits for `RAY_INTERVAL`. The check therefore
    // matters only when there are no targets: it lets the action end, which no ray would do.
    checkRays();
}

void MegaColorColorAction::scheduleNextRay() {
    if (_targets.empty()) {
        return;
    }
    // Each step launches one ray and schedules the next, so 50 targets take about 0.5 seconds. The
    // queue holds cells, not tiles, so a tile may have changed by the time its ray leaves.
    after(RAY_INTERVAL, [this] {
        launchRay(make<Ray>(_targets.front(), cellCenter(cell()), START_DELAY));
        _targets.pop_front();
        scheduleNextRay();
    });
}

void MegaColorColorAction::onRaysEnded() {
    // `_rays` can run empty between two launches. Only when no target is waiting either was that
    // the last ray, and the explosion is then handed the call that ends the action.
    if (_targets.empty()) {
        _explosion->onEndPhaseEffect(weakly(this, &MegaColorColorAction::onFinishDelay));
    }
}

} // namespace pelmora
