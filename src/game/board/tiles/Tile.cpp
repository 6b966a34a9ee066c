/*
 * Moves, animates, removes and scores one piece. A fall is a chain of one-cell tweens: each end
 * calls checkOnFalling, which either claims the next cell in the tile matrix and starts another
 * step, or lands the tile and asks TileManager whether the board has settled. Removal hides the
 * tile at once, waits, then flags it for destruction, and destroy credits the score if nobody has
 * done so. Weak handles let a new movement stop the swap, bounce, squash or pulse before it.
 */
#include "game/board/tiles/Tile.h"

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/clock/AnimationClock.h"
#include "framework/device/DeviceAdapt.h"
#include "framework/util/MathUtils.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/sound/SingleSound.h"
#include "game/board/BoardArt.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/effects/BoardEffects.h"
#include "game/board/effects/TileTrace.h"
#include "game/board/hud/TaskPanel.h"
#include "game/board/tiles/TileFactory.h"
#include "game/board/turn/FallManager.h"
#include "game/board/turn/TileManager.h"

namespace pelmora {

namespace {

constexpr double SQUASH_TIME = 0.2;
constexpr double PULSE_TIME = 0.5;
constexpr double SLIDE_STEP_TIME = 0.1;
constexpr double SLIDE_SWELL = 1.2;
constexpr double SELECTED_SCALE = 1.15;

// Does nothing when the handle is empty or its tween no longer exists.
void stop(const std::weak_ptr<Tween>& handle) {
    if (const auto tween = handle.lock()) {
        tween->leaveClocks();
    }
}

int scoreOf(int tileNum) {
    using namespace TilesInfo;
    switch (tileNum) {
    case TILE_BOMB:
        return GamePlayConfig::BOMB1_SCORE;
    case TILE_CROSS:
        return GamePlayConfig::BOMB2_SCORE;
    case TILE_COLOR:
        return GamePlayConfig::BOMB3_SCORE;
    case TILE_DROPDOWN1:
    case TILE_DROPDOWN2:
        return GamePlayConfig::DROPDOWN_SCORE;
    default:
        // Rocks and other codes that are no colour score 0.
        return isColor(tileNum) ? GamePlayConfig::TILE_SCORE : 0;
    }
}

} // namespace

void Tile::build() {
    View::build();
    createContent(_adding ? layers()->tile : nullptr, pos());
    _image = content->addChild(createImage());
}

std::shared_ptr<Image> Tile::createImage() const {
    const std::string_view name = TileFactory::getTileStrByNum(tileNum);
    return name.empty() ? make<Image>() : pieceImage(name);
}

std::shared_ptr<Image> Tile::pieceImage(std::string_view name) {
    auto image = centeredImage(name, blockScale());
    image->setTouchable(true);
    return image;
}

void Tile::refreshColor() {
    content->removeChild(_image, true);
    _image = createImage();
    // At index 0 the new picture stays beneath a lock image.
    content->addChildAt(_image, 0);
}

void Tile::init() {
    content->removeChild(std::exchange(_lockImage, nullptr), true);
    if (_lockNum > 0) {
        _lockImage = content->addChild(centeredImage(_lockNum == 1 ? "lock1" : "lock2", blockScale()));
    }
}

Point Tile::pos() const {
    return cellCenter(_cell);
}

void Tile::setLockNum(int lockNum) {
    // Only a drop by exactly one on a running level counts as breaking, such as 2 to 1. Any other
    // change just stores the number, and init has to be called to show it.
    const bool isBreaking = lockNum == _lockNum - 1 && loc() != nullptr;
    _lockNum = lockNum;
    if (isBreaking) {
        TileTrace::throwFive("lockPart", pos(), lockNum == 0 ? TileTrace::Slant::Rising : TileTrace::Slant::Falling);
        playSound(Sound::LockBreaking1S);
        init();
    }
}

void Tile::changeTo(Point newPos) {
    stop(_motion);
    Tween& swap = gameClock().tween(content, CHANGE_TIME).moveTo(newPos).ease(Ease::InOut);
    _motion = swap.onComplete(this, [this] { changingEndedEvent.dispatch(true); }).handle();
}

void Tile::slideTo(Point target, Callback onArrival) {
    stop(_pulse);
    AnimationClock& clock = gameClock();
    // The steps follow one another: swell to 1.2 until 0.1 s, back to 1 until 0.2 s, slide until
    // 0.3 s. Then onArrival runs.
    clock.tween(content, SLIDE_STEP_TIME).scale(SLIDE_SWELL);
    clock.tween(content, SLIDE_STEP_TIME).delay(SLIDE_STEP_TIME).scale(1);
    Tween& slide = clock.tween(content, SLIDE_STEP_TIME).delay(2 * SLIDE_STEP_TIME).moveTo(target).ease(Ease::In);
    slide.onComplete(this, std::move(onArrival));
}

void Tile::enterFromAbove() {
    content->setY(pos().y - blockSize());
    moveDownToNewPos();
    fadeInAlpha();
}

void Tile::fadeInAlpha() {
    content->setAlpha(0);
    gameClock().tween(content, START_MOVE_TIME).alpha(1);
}

void Tile::moveDownToNewPos() {
    stop(_motion);
    // This tween is not kept in _motion, so stopping _motion does not cut a fall step short.
    gameClock().tween(content, START_MOVE_TIME).moveTo(pos()).onComplete(this, &Tile::checkOnFalling);
    squashTo(0.9, 1.1);
    _isFalling = true;
}

void Tile::squashTo(double scaleX, double scaleY) {
    stop(_squash);
    _squash = gameClock().tween(content, SQUASH_TIME).scaleX(scaleX).scaleY(scaleY).handle();
}

void Tile::checkOnFalling() {
    const std::optional<Cell> target = canMove() ? fallTargetOf(_cell) : std::nullopt;
    if (!target) {
        // A tile that was at rest and has nowhere to go must not bounce or play the landing sound.
        if (_isFalling) {
            land();
        }
        return;
    }
    TileMatrix& tiles = loc()->tileMatrix;
    // The new cell is filled before the old one is emptied, so the matrix holds the tile
    // throughout. The exchange sets _cell to the target and yields the old cell to clear.
    tiles.setValue(*target, shared(this));
    tiles.setValue(std::exchange(_cell, *target), nullptr);
    moveDownToNewPos();
    // Each step goes down one row, so being in row 1 means that a top cell has just been left.
    // After a slanting step the column given here is the new one, not the one left.
    if (_cell.i == 1) {
        loc()->tileManager->createNewAboveTile(_cell.j);
    }
}

void Tile::land() {
    _isFalling = false;
    loc()->tileOnPlaceSound->playSound();

    // Before the settle check, so that a match which takes the tile at once has the last word on its movements.
    squashTo(1, 1);
    const double height = adaptSize(MathUtils::getRandomInt(10, 20));
    const double time = 0.01 * MathUtils::getRandomInt(10, 17);
    Tween& hop = gameClock().tween(content, time).y(pos().y - height);
    // The way down gets its own handle in _motion, so either half of the hop can be stopped.
    _motion =
        hop.onComplete(this, [this, time] { _motion = gameClock().tween(content, time).y(pos().y).handle(); }).handle();

    loc()->tileManager->checkOnAllTilesAreRightPlaces();
}

void Tile::startRemoving(Removal how) {
    _isRemoving = true;
    content->setAlpha(0);
    const double time = how == Removal::Fast ? REMOVE_TIME / 2 : REMOVE_TIME;
    // A tween without a target value serves as a timer: 0.15 s for Fast, 0.3 s otherwise.
    gameClock().tween(content, time).onComplete(this, &Tile::onRemove);
    if (how == Removal::Ray ? popsUnderRay() : TilesInfo::isColor(tileNum)) {
        engine()->add<TileDisappearing>(content->position(), tileNum);
    }
}

void Tile::onRemove() {
    // The flag is set before listeners hear of the removal. forceRemove sets it with neither the
    // wait nor the event.
    setShouldDestroy(true);
    removedEvent.dispatch();
}

void Tile::forceRemove() {
    _isRemoving = true;
    setShouldDestroy(true);
}

void Tile::credit() {
    GameLocation* board = loc();
    // The exchange comes last, so a tile that fails an earlier test is not marked as credited.
    if (!_adding || board == nullptr || board->isDisposed() || std::exchange(_isCredited, true)) {
        return;
    }
    board->setCurrentScore(board->currentScore() + scoreOf(tileNum));
    if (TilesInfo::isColor(tileNum)) {
        // Colour codes start at 1 and the array at 0, so code 3 counts for "Tile3" at index 2.
        board->onCollectGoalValue(TaskPanel::COLOR_TILES.at(tileNum - 1), 1);
    }
}

void Tile::pulseTo(double swell) {
    stop(_pulse);
    Tween& half = gameClock().tween(content, PULSE_TIME).scale(1 + swell);
    // Each half starts the next with the sign turned, so a hint swings between 1.1 and 0.9 until
    // _pulse is stopped.
    _pulse = half.onComplete(this, [this, swell] { pulseTo(-swell); }).handle();
}

void Tile::stopHintEffect() {
    stop(_pulse);
    content->setScale(1);
}

void Tile::setSelected(bool isSelected) {
    // This scales the picture inside the content, while the pulse scales the content itself, so
    // neither overwrites the other.
    _image->setScale(blockScale() * (isSelected ? SELECTED_SCALE : 1));
}

void Tile::destroy() {
    credit();
    if (loc() != nullptr) {
        gameClock().removeTweens(content);
    }
    View::destroy();
}

} // namespace pelmora
