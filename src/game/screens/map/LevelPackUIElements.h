#pragma once

#include "game/app/View.h"

namespace pelmora {

class CrossPromoIcon;
class DiamondCounter;
class FacebookConnectIcon;
class IconManagerChestEvent;
class LevelPackButtons;
class LevelPackDialogsWithPriority;
class LevelsMapIconChestEvent;
class PushAwesomeSaleIcon;
class StarProgress;
class SyncView;

/// All of the level map that does not scroll: the counters, the buttons and the icons of events and offers.
class LevelPackUIElements : public View {
public:
    static constexpr int NO_LEVEL = -2;

    std::shared_ptr<DiamondCounter> diamondCounter;

    /// The chest event's icon does not show, or has just gone.
    EventSender<LevelPackUIElements> EventChestEventDialogHide{this};

    explicit LevelPackUIElements(const std::shared_ptr<Sprite>& target) : _target(target) {}

    // The tops of the plates and of the icons under them, in stage units.
    static double panelsAdaptedYpos();
    static double START_ICON_POS_Y();

    /// Makes the icons anew, from the top of their column.
    void updateIcons();
    void updateOnBuy();

    void showDialogsWithPriority(int levelNum = NO_LEVEL);
    void showPreLevelDialog(int levelNum);

    void destroy() override;

protected:
    void build() override;

private:
    void listenToSocialNetwork();
    void createIcons();
    void destroyIcons();
    void addToColumn(const View& icon, double x);
    void showChestIcon();
    void hideChestIcon();

    const std::weak_ptr<Sprite> _target;
    std::shared_ptr<SyncView> _syncView;
    std::shared_ptr<IconManagerChestEvent> _chestIconManager;
    std::shared_ptr<LevelsMapIconChestEvent> _chestIcon;
    std::shared_ptr<FacebookConnectIcon> _connectIcon;
    std::shared_ptr<PushAwesomeSaleIcon> _saleIcon;
    std::shared_ptr<StarProgress> _starProgress;
    std::shared_ptr<LevelPackButtons> _buttons;
    std::shared_ptr<LevelPackDialogsWithPriority> _dialogs;
    std::shared_ptr<CrossPromoIcon> _crossPromoIcon;
    double _columnY = 0;
};

} // namespace pelmora
