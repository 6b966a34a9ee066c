#pragma once

#include "game/devtools/cheats/CheatGrid.h"

namespace pelmora {

class ChestEventData;

/// Changes the chest event's keys, levels and chests, and opens its dialogs.
class CheatDialogChestEvent : public CheatsDialog {
protected:
    void createTitleAndButtons() override;

private:
    void createStateColumns();
    void createDialogColumn();
    void createStatusLine();

    void setKeys(int count);
    void completeLevel(int index);
    void saveAndNotify();

    std::shared_ptr<ChestEventData> _event; ///< As it was found when the page opened. May be null.
};

} // namespace pelmora
