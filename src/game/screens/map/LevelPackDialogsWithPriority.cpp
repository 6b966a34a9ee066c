/*
 * Decides what meets the player on the level map. showDialogs() goes through a fixed list of
 * greetings, and the first that opens its dialog ends the search; only if none does may the
 * diamond tip and the pre-level dialog follow. showPreLevelDialog() prepares appData() for the
 * chosen level and switches to the level screen once the dialog reports play.
 */
#include "game/screens/map/LevelPackDialogsWithPriority.h"

#include "game/app/AppData.h"
#include "game/app/AppLayers.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/board/GameModes.h"
#include "game/chest/ChestEventData.h"
#include "game/chest/ChestEventManager.h"
#include "game/chest/ChestEventSavableData.h"
#include "game/chest/map/IconManagerChestEvent.h"
#include "game/chest/map/LevelsMapIconChestEvent.h"
#include "game/chest/map/MainDialogChestEvent.h"
#include "game/chest/map/WelcomeDialogChestEvent.h"
#include "game/dialogs/gifts/SmartDailyBonusDialog.h"
#include "game/dialogs/level/PreLevelDialog.h"
#include "game/dialogs/notices/NotificationDialog.h"
#include "game/dialogs/notices/UpdateDialog.h"
#include "game/dialogs/offers/SpecialOffersDialog.h"
#include "game/screens/LevelScreen.h"
#include "game/screens/map/DiamondTip.h"

namespace pelmora {
namespace {

constexpr int OPENED_ON_ARRIVAL = 2;

// Each greeting opens its dialog if that is due, and tells whether it did.

bool returnFromEventLevel(Screen& map) {
    const auto event = currentChestEvent();
    // The player must be past the event's first level: with availableFromLevel 20, maxDoneLevel
    // has to be at least 21.
    if (!event || appData().maxDoneLevel <= event->availableFromLevel || !GameModes::isChestEvent()) {
        return false;
    }
    appData().chestEventData->isEventLevelLaunched = false;
    appData().write();
    map.openDialog<MainDialogChestEvent>();
    return true;
}

bool announceUpdate(Screen& map) {
    // If openDialog yields nothing, this counts as not shown and the next greeting gets its turn.
    return UpdateDialog::isDue() && map.openDialog<UpdateDialog>(Main::newVersionNum, Main::isUpdateForced);
}

bool welcomeToEvent(Screen& map) {
    if (!LevelsMapIconChestEvent::isHaveOneActiveLevel() || !IconManagerChestEvent::canShowEventIcon() ||
        appData().chestEventData->isTipsShowed) {
        return false;
    }
    // Marked when shown, not when closed, so the welcome isn't repeated even if the game stops
    // while it is open.
    appData().chestEventData->isTipsShowed = true;
    appData().write();
    map.openDialog<WelcomeDialogChestEvent>();
    return true;
}

bool offerSale(Screen& /*map*/) {
    return SpecialOffersDialog::openAutomatically(OPENED_ON_ARRIVAL) != nullptr;
}

bool giveDailyBonus(Screen& map) {
    const auto state = SmartDailyBonusDialog::checkOnSmartDailyBonus();
    if (!SmartDailyBonusDialog::canShowByState(state)) {
        return false;
    }
    SmartDailyBonusDialog::defineIndexByState(state);
    map.openDialog<SmartDailyBonusDialog>();
    return true;
}

bool askAboutNotifications(Screen& map) {
    return NotificationDialog::isDue() && map.openDialog<NotificationDialog>();
}

// The order is the priority. If an update and the daily bonus are both due, the update opens, and
// the bonus waits for a later call.
constexpr std::array GREETINGS_BY_PRIORITY{&returnFromEventLevel, &announceUpdate,       &welcomeToEvent, &offerSale,
                                           &giveDailyBonus,       &askAboutNotifications};

} // namespace

void LevelPackDialogsWithPriority::showDialogs(int levelNum) {
    for (const auto greet : GREETINGS_BY_PRIORITY) {
        if (greet(*app().currentScreen())) {
            // A greeting also displaces the pre-level dialog, even when levelNum asks for one.
            return;
        }
    }
    // Must come before the pre-level dialog, which would raise the dialog count and put the tip
    // off.
    showDiamondTipIfDue();
    if (levelNum >= 0) {
        showPreLevelDialog(levelNum);
    }
}

void LevelPackDialogsWithPriority::showDiamondTipIfDue() {
    if (!appData().sawDiamondTip && app().currentScreen()->getDialogCount() == 0) {
        _diamondTip = make<DiamondTip>();
        // The diamond counter is already on this layer, so the tip's cover lies over it.
        appLayers().diamond->addChild(_diamondTip->content);
        appData().sawDiamondTip = true;
        appData().write();
    }
}

void LevelPackDialogsWithPriority::showPreLevelDialog(int num) {
    // Set as soon as the dialog opens, so levelNum changes even if the player closes it without
    // playing.
    appData().levelNum = num;
    appData().arePlayableLevel = true;
    // Play leans on nothing of the map, which a cloud merge may rebuild while the dialog is open.
    app().currentScreen()->openDialog<PreLevelDialog>(num)->playEvent.listenOnce([] {
        appData().editingLevelData = nullptr;
        appData().arePlayableLevel = true;
        app().changeScreen<LevelScreen>();
    });
}

void LevelPackDialogsWithPriority::destroy() {
    // The tip hangs on the diamond layer, not under this view, so it has to be freed separately.
    freeViewObject(_diamondTip);
    View::destroy();
}

} // namespace pelmora
