/*
 * Announces a credited gift in two stages. The constructor looks up the kind of gift by its name,
 * and `build` refreshes a running board at once but leaves the panel to a delayed call. Text keys,
 * image, level limit and panel height all come from the table in `kindOf`, so a new kind of gift
 * needs a row there and no new branch.
 */
#include "game/dialogs/gifts/BatchDialog.h"

#include "game/app/GamePlayConfig.h"
#include "game/board/GameLocation.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/gifts/RewardPicture.h"

#include <fmt/format.h>

namespace pelmora {

struct BatchDialog::Kind {
    std::string_view item;
    const char* titleKey;
    const char* nameKey;
    const char* image;
    // Below this highest done level the notice says from which level the gift can be used.
    // Diamonds have 0, so they need no such line.
    int usableFromLevel;
    // The boosters' 1298 leaves room for the level line at 1104, which would fall below the 1098
    // of the diamonds' panel.
    double height;
};

const BatchDialog::Kind& BatchDialog::kindOf(std::string_view item) {
    using Config = GamePlayConfig;
    static constexpr std::array<Kind, 4> KINDS{{
        {"BOMBS", Language::TITLE_FREE_BONUS, Language::txt_bomb, Config::BONUS_BOMB1, Config::BOMB_IAP_FROM_LEVEL,
         1298},
        {"CROSS_BOMBS", Language::TITLE_FREE_BONUS, Language::txt_cross, Config::BONUS_BOMB2,
         Config::CROSS_BOMB_IAP_FROM_LEVEL, 1298},
        {"COLOR_BOMBS", Language::TITLE_FREE_BONUS, Language::txt_colorb, Config::BONUS_BOMB3,
         Config::COLOR_BOMB_IAP_FROM_LEVEL, 1298},
        {Config::FB_BONUS_TYPE, Language::TITLE_Facebook, Language::TXT_DIAMONDS, Config::DIAMONDS, 0, 1098},
    }};
    const auto kind = std::ranges::find(KINDS, item, &Kind::item);
    if (kind == KINDS.end()) {
        // This is thrown from within the constructor, so no dialog with an unknown gift comes into
        // being.
        throw std::invalid_argument(fmt::format("no gift is named {}", item));
    }
    // The table is static, so the reference that a dialog keeps in `_kind` stays valid.
    return *kind;
}

BatchDialog::BatchDialog(std::string_view item, int count) : _kind(kindOf(item)), _count(count) {}

void BatchDialog::build() {
    Dialog::build();
    addDelayedCall(globalClock(), TIME, &BatchDialog::createNotice);
    // The gift can arrive during a level. The bar and the listeners of `buyEvent` then learn of it
    // right away, without waiting for the notice.
    if (loc()) {
        redrawBoosterBar();
        loc()->buyEvent.dispatch();
    }
}

void BatchDialog::createNotice() {
    createFramedPanel(918, _kind.height, getText(_kind.titleKey));
    addTextBelow(*_panel, getText(Language::FREE_BONUS_DESC), {centerX(), 132});
    addRewardPicture(*_panel, 332, _kind.image, std::to_string(_count));
    addTextBelow(*_panel, getText(_kind.nameKey), {centerX(), 716});
    // With a limit of 10, a player who has done level 9 sees the line, and one who has done level
    // 10 does not.
    if (appData().maxDoneLevel < _kind.usableFromLevel) {
        addTextBelow(*_panel, fmt::format("{} {}.", getText(Language::txt_batch_d1), _kind.usableFromLevel),
                     {centerX(), 1104});
    }
    addPulsing(ButtonUtil::createGreenButton(getText(Language::title_thanks), {}, {this, &BatchDialog::onClose}),
               {centerX(), 864}, VAlign::Top);
    createCloseButton();
    adaptDialogSize();
}

void BatchDialog::startDestroy() {
    // Drops a notice that is still waiting, so that it is not created during the close.
    removeAllDelayedCalls();
    Dialog::startDestroy();
}

} // namespace pelmora
