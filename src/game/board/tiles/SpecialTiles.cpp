/*
 * Gives boosters their entrance, glow and blast, and rocks their crumbling. A booster hides its
 * picture behind a start movie, and the end of that movie reveals it and adds the glow that step
 * turns. A rock keeps its tile code and picks its picture by the hits left.
 */
#include "game/board/tiles/SpecialTiles.h"

#include "display/Image.h"
#include "display/clock/AnimationClock.h"
#include "framework/util/MMath.h"
#include "game/board/BoardArt.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/effects/BoardEffects.h"
#include "game/board/effects/EffectMovie.h"
#include "game/board/effects/TileTrace.h"
#include "game/board/tiles/TileFactory.h"
#include "game/board/turn/TileManager.h"

namespace pelmora {

namespace {

constexpr double APPEAR_TIME = 0.6;
constexpr double GLOW_SCALE = 2.3;
constexpr double GLOW_TURN_PER_STEP = MMath::degToRad(5);

} // namespace

void BombTile::build() {
    Tile::build();
    // With no level there is no game clock to animate on, so the booster stays a still picture.
    if (loc() == nullptr) {
        return;
    }
    // A booster pictured by "bomb1" plays "bomb1_start".
    const std::string animation = std::string(TileFactory::getTileStrByNum(tileNum)) + "_start";
    _appearing = content->addChild(EffectMovie::playOnce(animation, gameClock(), weakly(this, &BombTile::onAppeared)));
    _appearing->setScale(blockScale());
    // The picture grows from 0 while hidden, so only what is left of the bounce when the movie
    // ends can be seen.
    _image->setVisible(false);
    _image->setScale(0);
    gameClock().tween(_image, APPEAR_TIME).scale(blockScale()).ease(Ease::OutBounce);
}

void BombTile::onAppeared() {
    EffectMovie::drop(_appearing);
    _image->setVisible(true);
    _glow = centeredImage("bonusLoopEffect", GLOW_SCALE * blockScale());
    // Index 0 puts the glow behind the picture.
    content->addChildAt(_glow, 0);
    _glow->setAlpha(0);
    gameClock().tween(_glow, APPEAR_TIME).alpha(1);
}

void BombTile::step() {
    // The glow is null until onAppeared has run.
    if (_glow) {
        _glow->setRotation(_glow->rotation() + GLOW_TURN_PER_STEP);
    }
}

void BombTile::destroy() {
    EffectMovie::drop(_appearing);
    if (loc() != nullptr) {
        gameClock().removeTweens(_image);
        gameClock().removeTweens(_glow);
    }
    Tile::destroy();
}

void Bomb1Tile::detonate() {
    // The base marks the booster as detonated before the blast is added.
    BombTile::detonate();
    engine()->add<Explosion>(Blast::Explosion1, pos());
    playSound(Sound::BombS);
}

void Bomb2Tile::detonate() {
    BombTile::detonate();
    loc()->tileManager->explodeBonus(std::array{cell()});
}

std::shared_ptr<Image> RockTile::createImage() const {
    // With 3 hits left this is the picture of TILE_ROCK1 + 2, with 1 that of TILE_ROCK1.
    return pieceImage(TileFactory::getTileStrByNum(TilesInfo::TILE_ROCK1 + _rockNum - 1));
}

void RockTile::setRockNum(int rockNum) {
    _rockNum = rockNum;
    playSound(Sound::Match_BreakCaram_Snd);
    TileTrace::throwFive(rockNum == 2 ? "rock2part" : "rock1part", pos(), TileTrace::Slant::Falling);
    // At 0 the formula in createImage would give TILE_ROCK1 - 1, so the last picture is kept.
    if (rockNum > 0) {
        refreshColor();
    }
}

} // namespace pelmora
