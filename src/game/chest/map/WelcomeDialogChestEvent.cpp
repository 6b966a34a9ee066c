/*
 * Shows the event's introduction with a title, a text and a pulsing play button that leads on to
 * the main dialog. The dialog only builds its panel and handles that one tap; the rest comes from
 * its base.
 */
#include "game/chest/map/WelcomeDialogChestEvent.h"

#include "game/chest/map/MainDialogChestEvent.h"
#include "game/ui/Language.h"
#include "game/ui/buttons/TexturizableButton.h"

namespace pelmora {

namespace {

constexpr double WIDTH = 1380;
constexpr double HEIGHT = 1254;
constexpr Point DESCRIPTION_CENTER{690, 833};
constexpr double PLAY_TOP = 1027;
constexpr int PLAY_WIDTH = 456;

} // namespace

void WelcomeDialogChestEvent::build() {
    BaseChestEventDialog::build();
    createPicturePanel(WIDTH, HEIGHT, "bg_dialog8a_BgMc");
    createEventTitle();
    addTextBlock(*_panel, getText(Language::WELCOME_EVENT_QUEST), DESCRIPTION_CENTER, {.size = 56, .maxWidth = 1238});
    const auto play = make<LargeButton>(PLAY_WIDTH, std::nullopt, getText(Language::txt_play),
                                        ButtonHandler{this, &WelcomeDialogChestEvent::onPlay});
    // The constant is the button's top, while the point passed is its centre: a button 200 high
    // would be centred at 1027 + 100 = 1127.
    addPulsing(play, {centerX(), PLAY_TOP + DeviceAdapt::deAdaptsize(play->height()) / 2});
    createCloseButton();
    // In this order the panel does not drop from above, but eases into its place from just below it.
    tweenDialog();
    adaptDialogSize();
}

void WelcomeDialogChestEvent::onPlay() {
    if (acceptTap()) {
        MainDialogChestEvent::open();
        close();
    }
}

} // namespace pelmora
