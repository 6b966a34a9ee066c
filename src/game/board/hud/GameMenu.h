#pragma once

#include "game/app/View.h"

namespace pelmora {

class ScoreBar;

/// The head-up display: the two bars with the pause button, the level's number, the score, the boosters and the
/// counter.
class GameMenu : public View {
public:
    void updateScore();

    /// Anchors the lower bar again, for the banner may have gone.
    void updateYPositions();

    /// Continues the bars into the parts of the screen that the system keeps for itself.
    void createSafeZonesGraphics();

    void destroy() override;

protected:
    void build() override;

private:
    void createBackgrounds();
    void createLevelLabel();
    void createPauseButton();
    void createBoosterBar();
    void createScoreBar();
    static void onPause();

    /// Its origin is the lower edge of the playable area.
    std::shared_ptr<Sprite> _bottomGroup;
    std::shared_ptr<ScoreBar> _scoreBar;
    std::shared_ptr<DisplayObject> _topFiller;
    std::shared_ptr<DisplayObject> _bottomFiller;
};

} // namespace pelmora
