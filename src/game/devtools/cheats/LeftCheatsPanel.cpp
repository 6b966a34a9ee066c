/*
 * Fills a cheat column with buttons that open the level tools and other screens, throw test
 * errors, switch diagnostics and flip the ad state. The base class builds first, then the buttons
 * are added in the order they are to stand. Their handlers run later, on a press, and reach the
 * running game through app(), appData() and loc().
 */
#include "framework/util/MathUtils.h"
#include "game/app/AppData.h"
#include "game/app/Main.h"
#include "game/board/GameLocation.h"
#include "game/cloud/ParseDB.h"
#include "game/devtools/DevScreens.h"
#include "game/devtools/PersonDialog.h"
#include "game/devtools/cheats/CheatDialogChestEvent.h"
#include "game/devtools/cheats/CheatPanels.h"
#include "game/devtools/cheats/Cheats.h"
#include "game/devtools/cheats/OpenDialog.h"
#include "game/devtools/diagnostics/MemoryTracker.h"
#include "game/devtools/editor/EditorScreen.h"
#include "game/devtools/list/Levels.h"
#include "game/screens/MainMenu.h"
#include "game/screens/map/LevelPack.h"
#include "game/ui/buttons/LanguageButton.h"
#include "game/ui/buttons/TextButton.h"

namespace pelmora {

namespace {

void throwTestError(int number) {
    throw std::runtime_error("test Error " + std::to_string(number));
}

} // namespace

void LeftCheatsPanel::build() {
    CheatView::build();
    createNewButton("edit level", [] { app().changeScreen<EditorScreen>(); });
    createNewButton("levels", [] { app().changeScreen<Levels>(); });
    createNewButton("new level", &openNewLevel);
    createNewButton("Change User", &openOnScreen<PersonDialog>);
    addSeparator();

    const auto openEventPage = [this] {
        openOnScreen<CheatDialogChestEvent>();
        hideCheats();
    };
    const auto toMenu = [] { app().changeScreen<MainMenu>(); };
    const auto toMap = [] { app().changeScreen<LevelPack>(); };
    createNewButton("main menu", toMenu, CheatButton::TXT_ORANGE);
    createNewButton("level pack", toMap, CheatButton::TXT_ORANGE);
    createNewButton("event", openEventPage, CheatButton::TXT_PURPLE);
    createNewButton("test", &onEmpty, CheatButton::TXT_ORANGE);
    addSeparator();

    createNewButton("dummy Error1", [] { throwTestError(1); });
    // Starts from 2, so that the message can be told from the fixed number 1 of the button above.
    createNewButton("rand Error", [] { throwTestError(MathUtils::getRandomInt(2, 5)); });
    createNewButton("FPS", [this] {
        app().cheats->toggleFrameStats();
        hideCheats();
    });
    createNewButton(appData().playerId, &onEmpty);
    // The label names what a press will do and is chosen once, as the panel is built: while
    // isBottomAds is true it reads "Ads OFF".
    createNewButton(app().isBottomAds ? "Ads OFF" : "Ads ON", [this] { switchAds(); });
    createNewButton("track mem", &MemoryTracker::gcAndCheck);
    content->addChild(make<LanguageButton>(adaptSize(Point{150, getButtonPosition().y}), 0.75));
}

void LeftCheatsPanel::switchAds() {
    AppData& data = appData();
    // Each flag is inverted from its own value, so they agree afterwards only if they agreed
    // before: purchase false, ads true, paid false become true, false, true. The calls below
    // follow the new purchase flag.
    data.wasAnyPurchase = !data.wasAnyPurchase;
    app().isBottomAds = !app().isBottomAds;
    Main::CONFIG().paid = !Main::CONFIG().paid;
    data.write();
    ParseDB::instance().updatePlayer({{"isPaid", data.wasAnyPurchase}});

    if (data.wasAnyPurchase) {
        app().disableAds();
    } else {
        app().showBottomBanner();
    }
    // Without a board there is nothing to lay out again.
    if (loc() != nullptr) {
        loc()->updateYPositions();
    }
    updateScreen();
    hideCheats();
}

} // namespace pelmora
