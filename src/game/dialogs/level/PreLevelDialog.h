#pragma once

#include "game/ui/dialogs/LeaderboardDialog.h"

#include <array>

namespace pelmora {

class PreboosterTipDialog;
struct Prebooster;

/// Shows a level's goals and lets the player choose boosters for it. Its opener starts the level.
class PreLevelDialog : public LeaderboardDialog {
public:
    /// These have too few cells of a random colour to take boosters.
    static constexpr std::array LEVELS_WITH_NO_RANDOM_ELEMENTS{37, 1803, 1826};
    static constexpr double IPHONE_SCALE_SPECIAL = 1;

    explicit PreLevelDialog(int levelNum) : _levelNum(levelNum) {}

    /// The dialog stays open after this; it goes with its screen.
    EventSender<PreLevelDialog> playEvent{this};
    EventSender<PreLevelDialog> cancelEvent{this};

    /// Opens the dialog for an opener that is gone by the time the player decides. Play starts the level.
    static void openInLevel(int levelNum, Callback onCancel);

    [[nodiscard]] bool isCurrentLevelSuitableForPreboosters() const;

    void destroy() override;

protected:
    void build() override;
    [[nodiscard]] double getPhoneScale() const override { return IPHONE_SCALE_SPECIAL; }
    void adaptDialogSize(double extraSize1 = 0, double extraSize2 = 0) override;
    void onFbConnectTouched() override;
    void onProfilePictureLoaded() override;
    void onClose() override;

private:
    struct Toggle {
        const Prebooster* booster;
        std::shared_ptr<TouchButton> button;
        std::shared_ptr<Movie> states;
        std::shared_ptr<Sprite> counter;
    };

    void createTasks(double top);
    void createPreboosters();
    void createToggle(int kind, Point corner);
    void updatePreboosterButtonsVisuals();
    void onToggleTouch(const Prebooster& booster);
    void onBoosterGained(const Prebooster& booster);
    void prepareTip();
    void dismissTip();
    void onPlayTouch();

    const int _levelNum;
    bool _wasPlayTouched = false;
    double _extendedDialogYOffset = 0;
    std::vector<Toggle> _toggles;
    std::shared_ptr<Sprite> _freeBadge;
    DCObject _tipCall;
    std::weak_ptr<PreboosterTipDialog> _preboosterTip;
};

} // namespace pelmora
