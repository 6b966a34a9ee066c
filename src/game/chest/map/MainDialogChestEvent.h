#pragma once

#include "game/chest/BaseChestEventDialog.h"

namespace pelmora {

class ChestEventData;
class ChestIconsBlock;
class LevelIconsBlock;
class LevelPackUIElements;
class TimerBlockWithBack;

/// Where the player starts the event's three levels and opens its three chests. It needs a current event.
class MainDialogChestEvent : public BaseChestEventDialog {
public:
    /// Opens one on the current screen, unless there is no event.
    static void open();

    /// False while a chest opens, once a level has been started, and while the dialog closes.
    [[nodiscard]] bool isUIUnlocked() const { return _isAllEnabled; }

    /// Leaves when the map's present overlay takes the event's icon down.
    void listenToMap();

    void destroy() override;

protected:
    void build() override;
    void playDialogAppearing2Sound() override;
    void onClose() override;
    void startDestroy() override;
    void onRemove() override;

private:
    void refreshEvent();
    void createCountdown();
    void createBlocks();
    void createDescription();
    void placeAboveBanner();

    void refresh();
    void onCountdownExpired();
    void onDataChanged();

    std::shared_ptr<ChestEventData> _event;
    std::shared_ptr<TimerBlockWithBack> _countdown;
    std::shared_ptr<LevelIconsBlock> _levelIcons;
    std::shared_ptr<ChestIconsBlock> _chestIcons;
    std::shared_ptr<Sprite> _description;
    std::weak_ptr<LevelPackUIElements> _mapOverlay; ///< The map frees it before its dialogs.
};

} // namespace pelmora
