#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

class OneDayView;

/// Shows the week of daily gifts and reveals today's. It cannot be closed before that.
class SmartDailyBonusDialog : public Dialog {
public:
    /// How today stands to the day of the last gift.
    enum class DayState { SAME_DAY, NEXT_DAY, SKIPED_DAY };
    using enum DayState;

    /// `SAME_DAY` for a player who has not come far enough.
    static DayState checkOnSmartDailyBonus();
    static bool canShowByState(DayState state) { return state != SAME_DAY; }

    /// Moves the week on and credits the day's gift in one write, so that quitting loses nothing. Call it before the
    /// dialog is made.
    static void defineIndexByState(DayState state);

    void destroy() override;

protected:
    void build() override;
    [[nodiscard]] double getPhoneScale() const override { return 1.2; }
    void onClose() override;

private:
    void createDays();

    std::vector<std::shared_ptr<OneDayView>> _days;
};

} // namespace pelmora
