/*
 * Opens the game's dialogs one after another on several screen sizes and languages, and checks
 * that each is freed and leaves its layers as they were. The sequence goes from a running level to
 * the map and then into the chest event, because dialogs are shown in the place they belong to.
 * Each show() opens, waits, names, optionally photographs and closes one dialog, so every step
 * starts from the state the one before left behind.
 */
#include "DialogsTest.h"
#include "base/Text.h"
#include "game/app/AppLayers.h"
#include "game/chest/level/ChestEventDefeatDialog.h"
#include "game/chest/level/EventCompleteDialog.h"
#include "game/chest/level/ExitDialogs.h"
#include "game/chest/map/InfoDialogs.h"
#include "game/chest/map/MainDialogChestEvent.h"
#include "game/chest/map/WelcomeDialogChestEvent.h"
#include "game/dialogs/friends/BeatenDialog.h"
#include "game/dialogs/friends/FacebookDialog.h"
#include "game/dialogs/friends/InviteRewardDialog.h"
#include "game/dialogs/gifts/BatchDialog.h"
#include "game/dialogs/gifts/SmartDailyBonusDialog.h"
#include "game/dialogs/level/AllLevelsDoneDialog.h"
#include "game/dialogs/level/CompleteDialog.h"
#include "game/dialogs/level/DefeatDialog.h"
#include "game/dialogs/level/PauseDialog.h"
#include "game/dialogs/level/PreCompleteDialog.h"
#include "game/dialogs/level/PreDefeatDialog.h"
#include "game/dialogs/level/PreLevelDialog.h"
#include "game/dialogs/notices/ExitGameConfirmDialog.h"
#include "game/dialogs/notices/MoreGamesDialog.h"
#include "game/dialogs/notices/NoInternetDialog.h"
#include "game/dialogs/notices/NotificationDialog.h"
#include "game/dialogs/notices/UpdateDialog.h"
#include "game/dialogs/offers/AwesomeDealDialog.h"
#include "game/dialogs/offers/PushSaleDialog.h"
#include "game/dialogs/settings/ClearProgressConfirmDialog.h"
#include "game/dialogs/settings/ContactSupportDialog.h"
#include "game/dialogs/settings/FbLogoutConfirmDialog.h"
#include "game/dialogs/settings/SettingsDialog.h"
#include "game/dialogs/shop/BoosterShopDialog.h"
#include "game/dialogs/shop/DiamondsDialog.h"
#include "game/dialogs/shop/NoAdsDialog.h"
#include "game/dialogs/shop/PreboosterShopDialog.h"
#include "game/screens/map/LevelPack.h"
#include "game/ui/Language.h"
#include "game/ui/dialogs/OkButtonDialog.h"

#include <fmt/format.h>

#include <filesystem>

namespace pelmora {

namespace {

struct Device {
    int width;
    int height;
    std::string language;
};

/// PELMORA_GALLERY_DEVICE, such as "540x960 fr", stands in for the usual three.
std::vector<Device> devices() {
    if (const char* chosen = std::getenv("PELMORA_GALLERY_DEVICE")) {
        // "540x960 fr" becomes "540 960 fr" and then three words. A missing word makes at() throw.
        const auto words = split(replaceAll(chosen, "x", " "), " ");
        return {{parseInt(words.at(0)), parseInt(words.at(1)), words.at(2)}};
    }
    return {{540, 960, "en"}, {1536, 2732, "de"}, {1536, 2048, "uk"}};
}

/// A folder named in PELMORA_GALLERY receives a picture of each dialog; scripts/contact-sheets does that.
class GalleryTest : public DialogsTest, public testing::WithParamInterface<Device> {
protected:
    template <class DialogType, class... Args>
    void show(Args&&... args) {
        // Counts both layers, so something left in the diamond layer is noticed too.
        const auto layerCount = [] { return appLayers().dialog->numChildren() + appLayers().diamond->numChildren(); };
        const int before = layerCount();
        // Held weakly, so that the test itself does not keep the dialog alive and expired() can
        // tell whether anything else does.
        std::weak_ptr<Dialog> dialog = screen().openDialog<DialogType>(std::forward<Args>(args)...);
        run(std::is_same_v<DialogType, SmartDailyBonusDialog> ? 2.5 : 1.6);
        // Gives names such as 540-en-01-PreLevelDialog, whose two-digit count keeps the pictures
        // in the order shown. The name comes from the first open dialog, so no other may be open
        // before it, and at() throws if the dialog did not open.
        const std::string name = fmt::format("{}-{}-{:02}-{}", width, language, ++_count, dialogs().at(0));
        if (const char* folder = std::getenv("PELMORA_GALLERY")) {
            _photographer->run("shot " + (std::filesystem::path(folder) / (name + ".png")).string());
        }
        closeAll();
        // Gives the removal a moment to finish before the two checks.
        run(0.1);
        EXPECT_TRUE(dialog.expired()) << name;
        EXPECT_EQ(layerCount(), before) << name;
    }

    static void closeAll() {
        // Goes through a copy, since removing a dialog can change the screen's own list during the
        // loop.
        for (const auto& open : std::vector(screen().dialogs())) {
            open->removeEvent.dispatch();
        }
    }

    std::optional<Driver> _photographer; ///< One for all pictures, since each driver has a drawing context of its own.

private:
    int _count = 0;
};

TEST_P(GalleryTest, EveryDialogFindsItsPicturesAndTextsAndLeavesNothingBehind) {
    // Size and language are set before start() launches the game.
    width = GetParam().width;
    height = GetParam().height;
    language = GetParam().language;
    start();
    _photographer.emplace(host());
    enterLevel(24);
    appData().smartDailyBonusIndex = 6;

    show<PreLevelDialog>(11);
    show<PreLevelDialog>(12);
    // Shows the level dialog with none of the first booster in stock.
    appData().prebooster1Count = 0;
    show<PreLevelDialog>(24);
    // Entries count from 0, so this is level 25, the one shown next. Six goals, one of them with
    // three digits, fill the goal row.
    appData().playableLevelsData.at(24).colorTargets = {10, 20, 30, 140, 50, 60};
    show<PreLevelDialog>(25);
    show<PreboosterShopDialog>(1, Callback());
    show<PreboosterShopDialog>(2, Callback());
    show<PauseDialog>();
    show<BoosterShopDialog>(2);
    show<PreDefeatDialog>();
    // The same dialog is shown for a level with a time limit, and the flag is put back for the
    // dialogs that follow.
    loc()->isLevelForTime = true;
    show<PreDefeatDialog>();
    loc()->isLevelForTime = false;
    show<DefeatDialog>();
    show<DiamondsDialog>();
    show<PushSaleDialog>(SaleData{.product = "pm_starter"});
    show<AwesomeDealDialog>(SaleData{.product = "pm_pack2_sale", .discount = 50});
    show<NoAdsDialog>();
    show<SmartDailyBonusDialog>();
    show<BatchDialog>("CROSS_BOMBS", 2);
    show<BatchDialog>("DIAMONDS", 18);
    show<SettingsDialog>();
    show<ClearProgressConfirmDialog>();
    show<ContactSupportDialog>();
    show<FbLogoutConfirmDialog>(Callback(), Callback());
    show<FacebookDialog>();
    show<BeatenDialog>(true);
    show<InviteRewardDialog>(std::vector<FriendData>(2));
    show<ExitGameConfirmDialog>();
    show<NoInternetDialog>();
    show<UpdateDialog>(152);
    show<NotificationDialog>();
    show<MoreGamesDialog>(nullptr);
    show<AllLevelsDoneDialog>();
    show<PreCompleteDialog>();
    for (int stars = 1; stars <= 3; ++stars) {
        loc()->levelProgress->starCount = stars;
        show<CompleteDialog>();
    }
    show<OkButtonDialog>(getText(Language::contact_support_cancel_title),
                         getText(Language::TRANSACTION_INCOMPLETE_MESSAGE));

    appData().maxDoneLevel = 24;
    goTo<LevelPack>();
    // Clears whatever the map opened by itself, which would otherwise lend its name to the next
    // picture and upset the layer count.
    closeAll();
    show<WelcomeDialogChestEvent>();
    show<MainDialogChestEvent>();
    show<NotEnoughKeysDialog>();
    show<ChestEventLevelCompleteDialog>();
    show<ChestEventLevelFailedDialog>();
    // Walks from the map into an event level, where the two exit dialogs belong.
    play("tap icon_event_base; settle; tap base3; settle");
    show<ChestEventPauseExitDialog>();
    show<ChestEventPreDefeatExitDialog>();
    open<ChestEventDefeatDialog>(); // It only records the loss and leads back to the map.
    play("settle");
    closeAll();
    show<ChestEventLevelNotAvailableDialog>(2);
    // The defeat has led back to the map, so the event level is entered again, after the clock has
    // moved on.
    play("clock 3600; tap icon_event_base; settle; tap base3; settle");
    show<EventCompleteDialog>();
}

// The language becomes the end of the test's name, so no two devices may share one, and it may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Devices, GalleryTest, testing::ValuesIn(devices()),
                         [](const auto& test) { return test.param.language; });

} // namespace

} // namespace pelmora
