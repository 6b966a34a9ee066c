/*
 * Gives the dialog tests a launched game and short ways to open dialogs, press buttons, enter
 * levels and read what was saved. A test calls start() first, as the other helpers work on the
 * running game, and most of them also run the host until animations and requests have had time to
 * finish.
 */
#pragma once

#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"
#include "game/cloud/ParseDB.h"
#include "game/screens/LevelScreen.h"
#include "platform/Platform.h"
#include "support/PlayTest.h"

namespace pelmora {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// A running game with a cloud account and no dialog open.
class DialogsTest : public PlayTest {
protected:
    void start() {
        launch();
        appData().canShowFbDialog = false;
        appData().sawDiamondTip = true;
        // Puts the push offer far out of reach, yet leaves room to add to the time without
        // overflow.
        appData().setNextPushNotShown(std::numeric_limits<Milliseconds>::max() / 1024);
        waitForScreen();
        run(1);
    }

    template <class DialogType, class... Args>
    std::shared_ptr<DialogType> open(Args&&... args) {
        auto dialog = screen().openDialog<DialogType>(std::forward<Args>(args)...);
        run(1.2);
        return dialog;
    }

    /// Touches a button, and waits until dialogs have closed, requests are answered and screens have changed.
    void press(const std::string& label) {
        play("tap " + label);
        run(2);
    }

    void closeTopDialog() { press("btn_close2"); }

    void setDiamonds(int here, int inCloud) {
        appData().diamondCount = inCloud;
        ParseDB::instance().updatePlayer({{"diamonds", inCloud}});
        run(1);
        // Set last, after the cloud has had its second, so that the two amounts can differ.
        appData().diamondCount = here;
    }

    void enterLevel(int levelNum) {
        appData().levelNum = levelNum;
        goTo<LevelScreen>();
        run(2);
    }

    Value saved(const std::string& key) { return saveStore().flushed[key]; }
};

} // namespace pelmora
