#pragma once

#include "game/board/tiles/Tile.h"

namespace pelmora {

class EffectMovie;

/// A booster: it appears with an animation and then stands in a turning glow.
class BombTile : public Tile {
public:
    using Tile::Tile;

    /// The booster takes no touches until it has appeared.
    [[nodiscard]] bool isAppearing() const { return _appearing != nullptr; }

    void detonate() override { detonated = true; }
    void step() override;
    void destroy() override;

protected:
    void build() override;

private:
    void onAppeared();

    std::shared_ptr<EffectMovie> _appearing;
    std::shared_ptr<Image> _glow;
};

/// The bomb.
class Bomb1Tile : public BombTile {
public:
    using BombTile::BombTile;

    void detonate() override;
};

/// The cross bomb.
class Bomb2Tile : public BombTile {
public:
    using BombTile::BombTile;

    void detonate() override;
};

/// The colour bomb.
class Bomb3Tile : public BombTile {
public:
    using BombTile::BombTile;
};

/// A rock, which stays where it is until its hits are used up. Its code does not change meanwhile.
class RockTile : public Tile {
public:
    using Tile::Tile;

    /// The hits left. Lowering them shows the rock crumbling.
    [[nodiscard]] int rockNum() const { return _rockNum; }
    void setRockNum(int rockNum);

protected:
    [[nodiscard]] std::shared_ptr<Image> createImage() const override;

private:
    int _rockNum = tileNum - TilesInfo::TILE_ROCK1 + 1;
};

/// An item to bring down to the last row.
class DropDownTile : public Tile {
public:
    using Tile::Tile;
};

} // namespace pelmora
