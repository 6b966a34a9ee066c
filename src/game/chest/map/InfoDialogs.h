#pragma once

#include "game/chest/BaseChestEventDialog.h"

// What the main dialog answers to a tap on a level that cannot be started, or on a chest that cannot be paid for.

namespace pelmora {

class TimerElement;

/// Tells why an event level is over for this iteration.
class LevelFinishBaseDialogChestEvent : public BaseChestEventDialog {
protected:
    void build() override;
    [[nodiscard]] virtual std::string getDescriptionText() const { return {}; }
};

/// The level has been won.
class ChestEventLevelCompleteDialog : public LevelFinishBaseDialogChestEvent {
protected:
    [[nodiscard]] std::string getDescriptionText() const override;
};

/// The level has no try left, or the event no time.
class ChestEventLevelFailedDialog : public LevelFinishBaseDialogChestEvent {
protected:
    [[nodiscard]] std::string getDescriptionText() const override;
};

/// Counts down to a level's next try, and closes when that has come.
class ChestEventLevelNotAvailableDialog : public BaseChestEventDialog {
public:
    explicit ChestEventLevelNotAvailableDialog(int eventLevelIndex) : _eventLevelIndex(eventLevelIndex) {}

    void destroy() override;

protected:
    void build() override;

private:
    void createCountdown();

    const int _eventLevelIndex;
    std::shared_ptr<TimerElement> _countdown;
};

/// The chest costs more keys than the player holds.
class NotEnoughKeysDialog : public Dialog {
protected:
    void build() override;
};

} // namespace pelmora
