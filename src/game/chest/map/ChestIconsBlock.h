#pragma once

#include "game/app/View.h"
#include "game/chest/map/LockQuery.h"

namespace pelmora {

class BonusAnimator;
class ChestEventData;
class ChestIcon;

/// The main dialog's row of the three chests. It takes the keys, credits the prizes and has them revealed.
class ChestIconsBlock : public View {
public:
    ChestIconsBlock(std::shared_ptr<Sprite> panel, std::shared_ptr<Sprite> panelContainer, LockQuery isUiUnlocked)
        : _panel(std::move(panel)),
          _panelContainer(std::move(panelContainer)),
          _isUiUnlocked(std::move(isUiUnlocked)) {}

    /// Carries false when a chest is bought, and true when its prizes have landed.
    EventSender<ChestIconsBlock, bool> ChangeUILockEvent{this};

    void updateChestIcos();
    void hideBoosters();
    void freeChestIcons();
    void destroy() override;

protected:
    void build() override;

private:
    void onBuyChest(ChestIcon* chest);
    void onStartPrize(ChestIcon* chest);

    const std::shared_ptr<Sprite> _panel;
    const std::shared_ptr<Sprite> _panelContainer;
    const LockQuery _isUiUnlocked;
    std::shared_ptr<ChestEventData> _event;
    std::vector<std::shared_ptr<ChestIcon>> _icons;
    std::shared_ptr<BonusAnimator> _animator;
};

} // namespace pelmora
