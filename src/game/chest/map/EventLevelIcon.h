#pragma once

#include "game/chest/ChestEventSavableData.h"
#include "game/chest/map/LockQuery.h"
#include "game/ui/timers/StandardTimerView.h"

namespace pelmora {

class VornTextField;

/// One event level in the main dialog. A tap starts it, or tells why it cannot be started.
class EventLevelIcon : public StandardTimerView {
public:
    EventLevelIcon(int levelEventIndx, int levelNum, LockQuery isUIUnlocked,
                   IconStates state = IconStates::DisableAndTimer)
        : _levelIndex(levelEventIndx), _levelNum(levelNum), _isUIUnlocked(std::move(isUIUnlocked)), _iconState(state) {}

    /// A try has been used, and the level screen is on its way.
    EventSender<EventLevelIcon> levelStartedEvent{this};

    /// The line that describes a row of levels in this state.
    static std::string getTextByButtonState(IconStates iconState);

    /// Catches up with the clock and the save.
    void UpdateContent();

    [[nodiscard]] int LevelIndex() const { return _levelIndex; }
    [[nodiscard]] IconStates iconState() const { return _iconState; }

protected:
    void build() override;
    void updateTimerText(const std::string& timeText) override;

private:
    void createLook();
    void createButton();
    void createCountdown();
    void onTap();
    void startLevel();

    const int _levelIndex;
    int _levelNum;
    const LockQuery _isUIUnlocked;
    IconStates _iconState;
    std::shared_ptr<VornTextField> _countdownText;
};

} // namespace pelmora
