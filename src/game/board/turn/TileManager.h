#pragma once

#include "game/app/Controller.h"
#include "game/board/BoardMatrix.h"
#include "game/board/tiles/Removal.h"
#include "game/board/turn/MatchData.h"

#include <span>

namespace pelmora {

class FallManager;
class MatchManager;

/// Makes and removes the board's tiles, and decides what follows when they have come to rest.
class TileManager : public Controller {
public:
    static constexpr int NO_COLOR = -1;

    /// Call it once the board is built.
    void init();

    int getRandomTileColor() const;

    /// A random colour among those that pass the test; none when the level has no such colour.
    std::optional<int> getRandomTileColor(const std::function<bool(int)>& isAllowed) const;

    /// The colour of a tile picked at random, or `NO_COLOR`.
    int getRandomColorByTilesOnLevel() const;

    /// A tile that the engine owns. The caller puts it into the matrix.
    std::shared_ptr<Tile> createTile(Cell cell, int itemNum);

    /// The next refill of a column, already on its way into the top row.
    std::shared_ptr<Tile> createTileForFalling(int j);

    void createNewAboveTile(int j);
    void createBonus(Cell cell, int bonusNum);

    /// The last of the cells that holds no tile.
    std::optional<Cell> defineBonusPos(std::span<const Cell> coordinates) const;

    /// The matches on the board. The rocks beside them take their hit at once.
    std::vector<MatchData> searchMatch3New(bool manually = false);
    void checkOnRocks(const std::vector<MatchData>& matches);

    /// One hit: a rock or a lock gives way a little, a booster goes off, and anything else leaves the board.
    void removeTile(Tile* tile, Removal how = Removal::Ordinary);
    void explodeBonus(std::span<const Cell> points, Removal how = Removal::Ordinary);

    /// Takes a tile off at once, with no hit on its cell. It still scores.
    void forceRemoveTile(Tile& tile);
    void forceChangeTile(Tile& tile, int colorNum);

    void onAllActionsEnded() { startTilesFalling(); }
    void startTilesFalling();

    /// Once nothing falls: starts a cascade, or ends the turn.
    void checkOnAllTilesAreRightPlaces();

    /// On a settled board: the win, the loss, or the next hint and tip. It is safe to repeat.
    void checkOnEndTurnLastActions(bool isMatchOnEnd = false);

    /// Sweeping lines under way.
    int leftMovingLines = 0;

private:
    int nextRefillCode();
    void takeOffBoard(Tile& tile);
    void creditLeavingTiles();

    std::shared_ptr<MatchManager> _matchManager;
    std::shared_ptr<FallManager> _fallManager;
    /// The tiles removed in this turn. Some may still be fading when the turn ends.
    std::vector<std::weak_ptr<Tile>> _leavingTiles;
    std::size_t _tilesForLevel1Index = 0;
    std::size_t _tilesCreated = 0;
};

} // namespace pelmora
