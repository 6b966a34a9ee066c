#pragma once

#include "game/chest/ChestsConfig.h"
#include "game/chest/map/LockQuery.h"
#include "game/ui/timers/StandardTimerView.h"

namespace pelmora {

class VornTextField;

/// The movies of one chest.
struct ChestGraphicsData {
    int index;
    const char* mainMovie;
    const char* openMovie;
};

/// One chest in the main dialog, drawn around its origin. It opens for keys, and then waits before it opens again.
class ChestIcon : public StandardTimerView {
public:
    ChestIcon(int chestId, LockQuery onCheckChest) : _chestId(chestId), _isUIUnlocked(std::move(onCheckChest)) {}

    /// The player has the keys and wants the chest. The listener takes the keys and credits the prizes.
    EventSender<ChestIcon> EventBuyChest{this};

    /// The lid is open, and the prizes may show.
    EventSender<ChestIcon> EventChestStartPrize{this};

    [[nodiscard]] const OneChestData& ChestConfig() const;
    [[nodiscard]] std::vector<GiftBoosterData> BoostersGiftData() const { return ChestsConfig::giftsOf(ChestConfig()); }
    [[nodiscard]] int chestCost() const { return ChestsConfig::ChestOpenCost.at(_chestId).keysCount; }
    [[nodiscard]] int economyPItemType() const { return ChestConfig().economyPtype; }

protected:
    void build() override;
    void updateTimerText(const std::string& timeText) override;

private:
    void createShutChest();
    void onTap();
    void playOpening();

    const int _chestId;
    const LockQuery _isUIUnlocked;
    bool _canOpen = false;
    std::shared_ptr<Sprite> _shutChest; ///< With its countdown, if it has one.
    std::shared_ptr<VornTextField> _countdownText;
    std::shared_ptr<Movie> _opening;
};

} // namespace pelmora
