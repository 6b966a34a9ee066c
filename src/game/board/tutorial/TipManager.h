#pragma once

#include "game/app/Controller.h"

#include <vector>

namespace pelmora {

class Tip;

/// Shows the tips of a tutorial level, each at most once.
class TipManager : public Controller {
public:
    /// Shows the tip that the level's script has for the present turn, if any.
    void showTipOfTurn();
    void showTipWithDelay(int num);

    /// Starts the closing of the tip on screen, and forgets it.
    void destroyCurrentTip();

    /// A tip that has been closed still covers the board.
    [[nodiscard]] bool isTipLeaving() const;

    void destroy() override;

    std::shared_ptr<Tip> currentTip;

private:
    void onTipGone();

    /// Every tip shown so far.
    std::vector<std::shared_ptr<Tip>> _tips;
};

} // namespace pelmora
