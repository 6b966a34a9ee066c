#pragma once

#include "game/app/Controller.h"
#include "game/board/turn/TouchManager.h"

namespace pelmora {

class ActionHandlerBase;

/// Keeps the player's selection, swaps two tiles or swaps them back, and closes every wave of actions.
class TileChanger : public Controller {
public:
    void onNewSelectedTile(TouchManager* sender, const TileSelection& selection);
    void onUnselctTile(TouchManager* sender, Tile* tile);

    /// A cascade starts.
    void onMoveWithMatches();

    /// Drops a half-made selection.
    void nullFirstTile() { clearSelection(); }

    [[nodiscard]] std::optional<Cell> getFirstSelectedTileCoo() const;
    [[nodiscard]] std::optional<Cell> getSecondSelectedTileCoo() const;

    void addListenerOnEndMove();

private:
    void onTouchDown(Tile& tile);
    void onSwipe(Tile& neighbour, Cell direction);
    void select(Tile* tile);
    void swapWithOrSelect(Tile& tile);
    void clearSelection();

    void moveTiles(void (TileChanger::*onEnd)());
    void exchangeCells();
    void onMoveIsEnded();
    void onMoveBackIsEnded();
    void onAllActionsEnded(ActionHandlerBase* sender, bool wasManual);

    // Shared, since a wave destroys the swapped tiles before it asks where they stood.
    std::shared_ptr<Tile> _firstSelectedTile;
    std::shared_ptr<Tile> _secondSelectedTile;
    /// The tap that selected the tile has not been released yet.
    bool _firstTap = true;
};

} // namespace pelmora
