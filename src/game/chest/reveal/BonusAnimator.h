#pragma once

#include "game/app/View.h"
#include "game/app/rewards/GiftBoosterData.h"

namespace pelmora {

class BonusIcon;
class FlyingBonus2;
class OpeningBonus;

/// Reveals a chest's prizes, which have been credited already: they burst out over the dimmed dialog and then fly, one
/// by one, to their counters. It has no content of its own, but draws into its dialog's.
class BonusAnimator : public View {
public:
    /// The point of the panel, in design pixels, around which the prizes show.
    static constexpr Point REVEAL_POINT{538, 666};

    BonusAnimator(std::shared_ptr<Sprite> parentContent, std::shared_ptr<Sprite> parentPanel)
        : _container(std::move(parentContent)), _panel(std::move(parentPanel)) {}

    /// The last prize has landed.
    EventSender<BonusAnimator> EventBonusesEndFly{this};

    // The row of booster counters at the bottom of the screen, which stays up from one chest to the next.
    void showBonusesIcons();
    void hideBoosters();

    /// Blocks all input and dims the panel until the prizes have landed.
    void onSelectedPanel();

    /// Starts the bursts, each at its gift's `openBoosterPos`. The other two steps follow by themselves.
    void startBoostersAnimation(std::vector<GiftBoosterData> data);
    void OnStartFyingBonuses(const std::vector<GiftBoosterData>& data);
    void startHideOpeningBonuses();

    void destroy() override;

private:
    /// Nothing for a prize that has no counter.
    [[nodiscard]] std::optional<Point> targetOf(const std::string& bonusName) const;

    void onBonusOpened();
    void onBonusRemoved(OpeningBonus* bonus);
    void onUnitLanded(FlyingBonus2* unit);
    void finish();

    const std::shared_ptr<Sprite> _container;
    const std::shared_ptr<Sprite> _panel;
    std::vector<std::shared_ptr<BonusIcon>> _icons; ///< In the order of the boosters' numbers.
    std::shared_ptr<DisplayObject> _inputBlocker;
    std::shared_ptr<DisplayObject> _shade;
    std::vector<GiftBoosterData> _gifts;
    bool _isRevealing = false; ///< From the purchase to the last landing.
    std::size_t _openedCount = 0;
    std::vector<std::shared_ptr<OpeningBonus>> _openingBonuses;
    std::vector<std::shared_ptr<FlyingBonus2>> _flyingUnits;
};

} // namespace pelmora
