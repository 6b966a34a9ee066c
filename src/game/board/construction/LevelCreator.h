#pragma once

#include "game/board/construction/BaseLevelCreator.h"

namespace pelmora {

/// Builds the running board from the current level's record.
class LevelCreator : public BaseLevelCreator {
public:
    void createLevel();

private:
    void applyFixedColors(BoardPlan& plan) const;
    void placePreboosters(BoardPlan& plan);
    void showFirstTip();
};

} // namespace pelmora
