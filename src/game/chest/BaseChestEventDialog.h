#pragma once

#include "game/chest/KeysCounter.h"
#include "game/ui/dialogs/KapraDialog.h"

namespace pelmora {

/// A dialog of the chest event, which may bring the keys counter with it.
class BaseChestEventDialog : public KapraDialog {
public:
    void destroy() override;

protected:
    /// Slides the counter in above all dialogs, to a place in stage units.
    void createKeysCounter(double posX = 50, double posY = 54, int fakeKeys = KeysCounter::REAL_COUNT);

    /// The same, to the left end of the row in which the map has its plates.
    void createKeysCounterInTopRow(int fakeKeys = KeysCounter::REAL_COUNT);

    /// Writes the event's name on the ribbon that the panel's picture has.
    void createEventTitle();

    /// The scale, 1 at most, at which the frame fits above the bottom banner.
    [[nodiscard]] double scaleAboveBanner() const;

    void startDestroy() override;

    std::shared_ptr<KeysCounter> _keysCounter;
};

} // namespace pelmora
