#pragma once

#include "game/devtools/cheats/CheatGrid.h"

// The three columns of the overlay's menu.

namespace pelmora {

/// The tools, the screens, test errors and switches.
class LeftCheatsPanel : public CheatView {
public:
    explicit LeftCheatsPanel(const std::shared_ptr<Sprite>& target) : CheatView(target, 0, 1) {}

protected:
    void build() override;

private:
    void switchAds();
};

/// The level in play, and the player's progress.
class MiddleCheatsPanel : public CheatView {
public:
    explicit MiddleCheatsPanel(const std::shared_ptr<Sprite>& target) : CheatView(target, 1, 0) {}

    // On the map these move the furthest won level up and down.
    void winLevel();
    void loseLevel();

protected:
    void build() override;

private:
    void createLevelButtons();
    void createProgressButtons();

    void winWithThreeStars();
    void preDefeat();
    void preComplete();
    void nextLevel();
    void openLevels(int last, int score);
    void openWithRandomResults();
    void saveAndReload();
};

/// The wipe, single dialogs, and the safe zones.
class RightCheatsPanel : public CheatView {
public:
    explicit RightCheatsPanel(const std::shared_ptr<Sprite>& target) : CheatView(target, 2, 0) {}

protected:
    void build() override;

private:
    void clearData();
    void switchSafeZones();
};

} // namespace pelmora
