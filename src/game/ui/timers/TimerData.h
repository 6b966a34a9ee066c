#pragma once

#include "base/Numbers.h"

namespace pelmora {

/// The time left, split as a countdown shows it. Below three days the hours run past 24.
class TimerData {
public:
    std::int64_t seconds = 0;
    std::int64_t minutes = 0;
    std::int64_t hours = 0;
    std::int64_t days = 0;

    void updateData(Milliseconds timeDifference);

    /// "71:59:59", or "3D 00:00:00" with the player's letter for a day.
    [[nodiscard]] std::string getFormattedTime() const;

    /// Whether any update so far found the time overdue.
    [[nodiscard]] bool isTimeExpired() const { return _isTimeExpired; }

private:
    bool _isTimeExpired = false;
};

} // namespace pelmora
