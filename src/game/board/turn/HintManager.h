#pragma once

#include "game/app/Controller.h"
#include "game/board/Cell.h"

#include <vector>

namespace pelmora {

class HintFrame;
class ShufflingManager;
class Tile;

/// Looks for a move whenever the board comes to rest: shows it after the player's delay, or shuffles if there is none.
class HintManager : public Controller {
public:
    /// Does nothing on a board that is not idle, or while a hint is awaited or shown.
    void startUnVisibleHintTime();
    void removeHint();

    void destroy() override;

    /// The tiles that pulse now.
    [[nodiscard]] const std::vector<std::weak_ptr<Tile>>& hintTiles() const { return _hintTiles; }

protected:
    void build() override;

private:
    void initHintPoints();
    void showHint();
    void onHintsChanged();

    bool _timeIsGoing = false;
    std::vector<Cell> _hintPoints;
    std::vector<std::weak_ptr<Tile>> _hintTiles;
    std::vector<std::shared_ptr<HintFrame>> _hintFrames;
    std::shared_ptr<ShufflingManager> _shuffle;
};

} // namespace pelmora
