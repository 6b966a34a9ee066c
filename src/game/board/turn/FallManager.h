#pragma once

#include "game/app/Controller.h"
#include "game/board/Cell.h"

#include <optional>

namespace pelmora {

/// Sets the tiles falling after a wave, and feeds new ones in at the top and under holes.
class FallManager : public Controller {
public:
    void startFalling();

    /// Refills the top cell of the column or, failing that, one beside it.
    void createNewTileAbove(int j);

    void destroy() override;

private:
    void spawnUnderHoles();
};

/// Where a free tile in this cell goes next: straight down, or aslant into a cell that nothing else will fill.
std::optional<Cell> fallTargetOf(Cell cell);

} // namespace pelmora
