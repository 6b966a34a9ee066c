/*
 * Builds the row of chests and carries each purchase from payment to the flight of its prizes.
 * Buying and revealing are two separate steps: the first settles keys, boosters and the save at
 * once, and the second comes later from the chest's own opening and only animates. The animator is
 * shared by all the chests, and its end of flight reports the dialog as unlocked again.
 */
#include "game/chest/map/ChestIconsBlock.h"

#include "game/app/AppData.h"
#include "game/app/BonusesBank.h"
#include "game/chest/ChestEventData.h"
#include "game/chest/ChestEventManager.h"
#include "game/chest/map/ChestIcon.h"
#include "game/chest/reveal/BonusAnimator.h"
#include "game/cloud/GameEconomy.h"
#include "game/cloud/Locations.h"
#include "game/ui/Layout.h"

namespace pelmora {

namespace {

constexpr std::array<Point, 3> CHEST_PLACES{{{229, 1066}, {539, 1066}, {849, 1066}}};

} // namespace

void ChestIconsBlock::build() {
    View::build();
    createContent(_panel);
    _event = currentChestEvent();
    _animator = make<BonusAnimator>(_panelContainer, _panel);
    _animator->EventBonusesEndFly.addListener(this, [this] { ChangeUILockEvent.dispatch(true); });
    updateChestIcos();
}

// Rebuilds the whole row, freeing the old icons first so that the content never holds two sets.
// Places are looked up by chest id, so an id outside 0 to 2 makes at() throw.
void ChestIconsBlock::updateChestIcos() {
    freeChestIcons();
    for (const ChestsConfig::Cost& chest : ChestsConfig::ChestOpenCost) {
        auto icon = make<ChestIcon>(chest.id, _isUiUnlocked);
        addAt(*content, icon->content, CHEST_PLACES.at(chest.id));
        icon->EventBuyChest.addListener(this, &ChestIconsBlock::onBuyChest);
        icon->EventChestStartPrize.addListener(this, &ChestIconsBlock::onStartPrize);
        _icons.push_back(std::move(icon));
    }
}

void ChestIconsBlock::onBuyChest(ChestIcon* chest) {
    ChangeUILockEvent.dispatch(false);
    _event->setKeysCount(ChestEventData::KeysCount() - chest->chestCost());
    // Before the prizes are credited, so that the counts can be seen to rise.
    _animator->showBonusesIcons();
    GameEconomy::logSpent(EconomyItemType::KEY, chest->chestCost(), static_cast<PItemType>(chest->economyPItemType()),
                          1, Locations::ChestEventDialog);
    BonusesBank::addBoostersByConfig(chest->ChestConfig());
    // Keys and boosters have both changed by now, so one write stores the complete purchase before
    // any prize is shown flying.
    appData().write();
}

void ChestIconsBlock::onStartPrize(ChestIcon* chest) {
    _animator->onSelectedPanel();
    std::vector<GiftBoosterData> gifts = chest->BoostersGiftData();
    // Turns the reveal point from the panel's coordinates into the container's. Each gift then
    // adds its own adapted offset: a point at x 500 and an offset of -120 give 380. The gifts are
    // a copy, so the config keeps its values.
    const Point revealPoint = _panel->matrixTo(_panelContainer.get()).apply(adaptSize(BonusAnimator::REVEAL_POINT));
    for (GiftBoosterData& gift : gifts) {
        gift.openBoosterPosX = toInt(revealPoint.x + adaptSize(gift.oneItemPosX));
        gift.openBoosterPosY = toInt(revealPoint.y + adaptSize(gift.oneItemPosY));
    }
    _animator->startBoostersAnimation(std::move(gifts));
}

void ChestIconsBlock::hideBoosters() {
    _animator->hideBoosters();
}

// Leaves the list empty, so destroy may call this again after an earlier call from outside.
void ChestIconsBlock::freeChestIcons() {
    for (; !_icons.empty(); _icons.pop_back()) {
        freeViewObject(_icons.back());
    }
}

void ChestIconsBlock::destroy() {
    freeChestIcons();
    freeViewObject(_animator);
    View::destroy();
}

} // namespace pelmora
