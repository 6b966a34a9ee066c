#pragma once

#include "game/app/View.h"

namespace pelmora {

class DiamondTip;

/// Chooses the one dialog that greets the player on the level map, and opens the way into a level.
class LevelPackDialogsWithPriority : public View {
public:
    /// When nothing else is due, the pre-level dialog of `levelNum` opens, unless that is negative.
    void showDialogs(int levelNum);
    static void showPreLevelDialog(int num);

    void destroy() override;

private:
    void showDiamondTipIfDue();

    std::shared_ptr<DiamondTip> _diamondTip;
};

} // namespace pelmora
