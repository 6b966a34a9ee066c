#pragma once

#include "base/EventSender.h"
#include "game/app/View.h"
#include "game/board/Cell.h"
#include "game/board/TileCodes.h"
#include "game/board/tiles/Removal.h"

namespace pelmora {

class Image;
class Tween;

/// One piece on the board. It draws and moves itself, and scores when it leaves.
class Tile : public View {
public:
    // In seconds.
    static constexpr double START_MOVE_TIME = 0.12; ///< The fall through one cell.
    static constexpr double CHANGE_TIME = 0.3;
    static constexpr double REMOVE_TIME = 0.3;

    /// Without `adding` the tile is a mere picture, which its maker places and which never scores.
    Tile(Cell cell, int code, bool adding = true) : tileNum(code), _cell(cell), _adding(adding) {}

    /// Shows the lock that was set after construction.
    void init();

    [[nodiscard]] Cell cell() const { return _cell; }

    /// Changes where the tile belongs without moving its picture.
    void setCell(Cell cell) { _cell = cell; }

    /// The centre of the tile's cell on the tile layer.
    [[nodiscard]] Point pos() const;

    [[nodiscard]] bool isBonus() const { return TilesInfo::isBooster(tileNum); }
    [[nodiscard]] bool isRock() const { return TilesInfo::isRock(tileNum); }
    [[nodiscard]] bool isDropDown() const { return TilesInfo::isDropDown(tileNum); }
    [[nodiscard]] bool isFalling() const { return _isFalling; }
    [[nodiscard]] bool isRemoving() const { return _isRemoving; }

    /// Rocks and locked tiles neither fall nor let themselves be swapped.
    [[nodiscard]] bool canMove() const { return _lockNum == 0 && !isRock(); }

    /// The seventh colour has no pop of this kind.
    [[nodiscard]] bool popsUnderRay() const {
        return TilesInfo::isColor(tileNum) && tileNum != TilesInfo::TILE_TUR_SEV;
    }

    /// Layers of lock, 0 to 2. Taking one off shows it breaking.
    [[nodiscard]] int lockNum() const { return _lockNum; }
    void setLockNum(int lockNum);

    /// Sets a booster off.
    virtual void detonate() {}

    void changeTo(Point newPos);

    /// Swells, and slides into the booster that the tile's match makes.
    void slideTo(Point target, Callback onArrival);

    /// Fades in one cell above its own, and falls into it.
    void enterFromAbove();

    /// Turns the tile invisible and brings it back within one cell's fall.
    void fadeInAlpha();

    /// Falls one cell further if it can, and else lands.
    void checkOnFalling();

    void startRemoving(Removal how);
    void forceRemove();

    /// Adds the tile to the score and to its colour's goal, unless that has been done.
    void credit();

    void startHintEffect() { pulseTo(HINT_SWELL); }
    void stopHintEffect();
    void setSelected(bool isSelected);

    /// Shows the picture of the present code.
    void refreshColor();

    void destroy() override;

    int tileNum;
    /// The booster has gone off, so the next hit removes it.
    bool detonated = false;

    EventSender<Tile, bool> changingEndedEvent{this};
    EventSender<Tile> removedEvent{this};

protected:
    void build() override;
    [[nodiscard]] virtual std::shared_ptr<Image> createImage() const;

    /// A picture of the common atlas that fills a cell and takes touches.
    static std::shared_ptr<Image> pieceImage(std::string_view name);

    std::shared_ptr<Image> _image;

private:
    static constexpr double HINT_SWELL = 0.1;

    void moveDownToNewPos();
    void land();
    void squashTo(double scaleX, double scaleY);
    void pulseTo(double swell);
    void onRemove();

    Cell _cell;
    const bool _adding;
    int _lockNum = 0;
    bool _isFalling = false;
    bool _isRemoving = false;
    bool _isCredited = false;
    std::shared_ptr<Image> _lockImage;

    /// The swap or the bounce, which must give way to the next movement.
    std::weak_ptr<Tween> _motion;
    std::weak_ptr<Tween> _squash;
    std::weak_ptr<Tween> _pulse;
};

} // namespace pelmora
