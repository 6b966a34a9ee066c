/*
 * Does all its work while being built: in chest mode it marks the last played level as lost and
 * calculates the failure, and in any mode it then changes the screen.
 */
#include "game/chest/level/ChestEventDefeatDialog.h"

#include "game/app/Application.h"
#include "game/app/rewards/LevelResults.h"
#include "game/board/GameModes.h"
#include "game/chest/ChestEventData.h"
#include "game/screens/map/LevelPack.h"

namespace pelmora {

void ChestEventDefeatDialog::build() {
    Dialog::build();
    if (GameModes::isChestEvent()) {
        if (EventLevelData* level = ChestEventData::GetLastPlayedEventLevelData()) {
            level->SetTimeForLevelFailure();
        }
        FailuresDataCalculator().calculateFailure();
    }
    app().changeScreen<LevelPack>();
}

} // namespace pelmora
