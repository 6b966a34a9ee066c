#pragma once

#include "game/app/Controller.h"
#include "game/board/turn/MatchSearch.h"

namespace pelmora {

/// Finds the matches on the running board.
class MatchManager : public Controller {
public:
    std::vector<MatchData> searchMatch3(bool manually = false) const;
};

TileCodes codesOf(const TileMatrix& tiles);

} // namespace pelmora
