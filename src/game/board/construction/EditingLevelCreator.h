#pragma once

#include "game/board/construction/BaseLevelCreator.h"

namespace pelmora {

struct EditingLevelData;

/// Builds the running board for a play-test: from the level editor's grid or, without one, from the developer's record.
class EditingLevelCreator : public BaseLevelCreator {
public:
    void createLevel();

private:
    static BoardPlan planOfGrid(const EditingLevelData& record);

    /// Leaves the record a copy of the board, for the editor to show and save.
    void copyBack(EditingLevelData& record) const;
};

} // namespace pelmora
