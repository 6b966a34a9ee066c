/*
 * Builds two dialogs that ask whether to leave an event level, both on the picture panel made by
 * their common base. The pause dialog carries out the answer itself: yes defeats the board, no
 * closes the dialog. The pre-defeat dialog only reports the choice through ExitLevelConfirm and
 * leaves what follows to the listeners. The base build has to run first in each, since it creates
 * the panel that the texts and buttons go on.
 */
#include "game/chest/level/ExitDialogs.h"

#include "animation/movie/StaticMovie.h"
#include "game/board/GameLocation.h"
#include "game/ui/Language.h"
#include "game/ui/buttons/TexturizableButton.h"

namespace pelmora {

namespace {

constexpr double WIDTH = 918;
constexpr double HEIGHT = 846;
constexpr Point KEY_PLACE{294, -118};
constexpr double KEY_SCALE = 1.49;
constexpr Point CROSS_PLACE{511, 65};
constexpr double CROSS_SCALE = 1.6;
constexpr double TEXT_WIDTH = 768;

constexpr Point PAUSE_TEXT_TOP{461, 282};
constexpr Point YES_CENTER{246, 650};
constexpr Point NO_CENTER{668, 650};

constexpr double RAISED_BY = 250;
constexpr Point PRE_DEFEAT_TEXT_CENTER{458, 400};
constexpr Point EXIT_CENTER{464, 680};

std::shared_ptr<TouchButton> makeGreyButton(const char* textKey, ButtonHandler handler) {
    return make<TexturizableButton>(std::nullopt, getText(textKey), ButtonImagesData::GRAY, std::move(handler), 516);
}

} // namespace

void ChestEventExitDialog::build() {
    BaseChestEventDialog::build();
    createPicturePanel(WIDTH, HEIGHT, "bg_dialog6c_BgMc");
    addStaticMovie(*_panel, "notification_icone_nough keys", KEY_PLACE)->setScale(KEY_SCALE);
    addImage(*_panel, "off_music", CROSS_PLACE, CROSS_SCALE);
}

void ChestEventPauseExitDialog::build() {
    ChestEventExitDialog::build();
    addAnchored(*_panel, makeTextBlock(getText(Language::EXIT_EVENT_LEVEL), {.maxWidth = TEXT_WIDTH}), PAUSE_TEXT_TOP);
    addPulsing(makeGreyButton(Language::BTN_Yes, {this, &ChestEventPauseExitDialog::onYes}), YES_CENTER);
    addPulsing(
        ButtonUtil::createGreenButton(getText(Language::BTN_No), {}, {this, &ChestEventPauseExitDialog::onNo}, 300),
        NO_CENTER);
    tweenDialog();
}

void ChestEventPauseExitDialog::onYes() {
    if (!acceptTap()) {
        return;
    }
    // Without a board there is nothing to defeat, so yes then only closes the dialog.
    if (GameLocation* board = loc()) {
        // Set before the dispatch, so that listeners who look at the board already find it
        // defeated.
        board->isDefeated = true;
        board->defeatEvent.dispatch();
    } else {
        close();
    }
}

void ChestEventPauseExitDialog::onNo() {
    if (acceptTap()) {
        close();
    }
}

void ChestEventPreDefeatExitDialog::build() {
    ChestEventExitDialog::build();
    // Shifts the panel from the place the base build gave it, so this can't come before that call.
    _panel->setY(_panel->y() - adaptSize(RAISED_BY));
    addTextBlock(*_panel, getText(Language::EXIT_EVENT_LEVEL), PRE_DEFEAT_TEXT_CENTER,
                 {.size = 60, .maxWidth = TEXT_WIDTH});
    addCentered(*_panel, makeGreyButton(Language::EXIT_LEVEL_BUTTON, {this, &ChestEventPreDefeatExitDialog::onExit}),
                EXIT_CENTER);
}

void ChestEventPreDefeatExitDialog::onExit() {
    // Reading the flag also clears it, so a repeated tap finds it false and dispatches nothing.
    if (std::exchange(_isAllEnabled, false)) {
        ExitLevelConfirm.dispatch();
    }
}

void ChestEventPreDefeatExitDialog::destroy() {
    ExitLevelConfirm.destroy();
    ChestEventExitDialog::destroy();
}

} // namespace pelmora
