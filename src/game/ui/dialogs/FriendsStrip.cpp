/*
 * Builds a row of score panels for one level. The cached scores become a ranked list with the
 * player put in at their place, each entry fills the next slot, and a row that is still short gets
 * one extra panel that invites or connects. The number of slots used then decides where the row
 * starts and how far it scrolls.
 */
#include "game/ui/dialogs/FriendsStrip.h"

#include "animation/movie/StaticMovie.h"
#include "framework/display/ImageUtil.h"
#include "framework/text/TextUtil.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/FriendData.h"
#include "game/app/Main.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbManager.h"
#include "game/cloud/FbProfilePicture.h"
#include "game/ui/Dialog.h"
#include "game/ui/Language.h"

#include <set>

namespace pelmora {
namespace {

// PITCH, MARGIN and PANEL_TOP place a panel in the row. AVATAR_SIZE and CAPTION are measured
// inside a panel, before PANEL_SCALE, so an avatar of 142 shows as 113.6.
constexpr double PITCH = 322;
constexpr double MARGIN = 18;
constexpr double PANEL_TOP = 34;
constexpr double PANEL_SCALE = 0.8;
constexpr double AVATAR_SIZE = 142;
constexpr Point CAPTION{134, 238};

constexpr int FULL_ROW = 4; // With fewer players the row asks for more.
constexpr int PANELS_ON_STAGE = 5;
constexpr double TALL_PHONE_INSET = 180; // There the dialog is scaled up, and the row's ends lie off the stage.

// In design pixels: slot 2 starts at 18 + 322 * 2 = 662.
Point placeOf(int slot) {
    return {MARGIN + PITCH * slot, PANEL_TOP};
}

TextStyle panelText(double size, double maxWidth) {
    return {size, 0x923333, HAlign::Center, maxWidth};
}

} // namespace

void FriendsStrip::build() {
    View::build();
    createContent();
    int slot = 0;
    for (const Entry& entry : ranking()) {
        addAt(*content, createUserPanel(slot + 1, entry), placeOf(slot));
        ++slot;
    }
    // `slot` now equals the number of ranked players, at least one because the player is in every
    // ranking. Two friends give three panels, so the extra one takes slot 3 and the count becomes
    // 4.
    if (slot < FULL_ROW) {
        if (appData().isFacebookConnected) {
            addActionPanel(slot, getText(Language::Invite_friends), 0, _onInvite);
        } else {
            // One text of its own: the two words of a button and a title make no phrase in every language.
            _fbConnectContainer = addActionPanel(slot, getText(Language::Connect_friends), 10, _onConnect);
        }
        ++slot;
    }
    spread(slot);
}

// Nothing is sorted here, so the rows must come with the highest score first. Without cached rows
// the player is ranked alone.
std::vector<FriendsStrip::Entry> FriendsStrip::ranking() const {
    std::vector<Entry> entries;
    std::set<std::string> shownIds;
    const auto* rows = cloudManager().getPreLoadedScoreDataByLevel(_levelIndex);
    for (const LevelScore& row : rows ? *rows : std::vector<LevelScore>{}) {
        // Of several rows with one id, the first is kept.
        if (shownIds.insert(row.fbId).second) {
            const FriendData* known = cloudManager().getFriendDataById(row.fbId);
            entries.push_back({FbManager::getFriendNameByID(row.fbId), known ? known->bitmap : nullptr, row.score});
        }
    }
    // The player wins a tie.
    const int score = appData().scores.ofLevel(_levelIndex + 1);
    // Goes before the first score that is not higher: 500 among 900, 500 and 300 takes rank 2. If
    // all are higher, the player comes last.
    entries.insert(std::ranges::find_if(entries, [score](const Entry& other) { return score >= other.score; }),
                   {getText(Language::You_TXT), appData().profilePictureBitmap, score});
    return entries;
}

std::shared_ptr<Sprite> FriendsStrip::createUserPanel(int num, const Entry& entry) {
    auto panel = make<Sprite>();
    addStaticMovie(*panel, "Liderboard_bg_Mc");
    if (entry.avatar) {
        const auto picture = addCentered(*panel, make<Image>(std::make_shared<Texture>(entry.avatar)), {134, 138});
        ImageUtil::scaleImage(*picture, AVATAR_SIZE);
    } else {
        stretch(*addImage(*panel, "defAvatar", {63, 68}), AVATAR_SIZE, AVATAR_SIZE);
    }
    addAt(*panel, FbProfilePicture::createIconUpFrame(entry.isYou, app().animLib), {49, 54});
    addImage(*panel, "bonusBack2", {-14, -32});

    addText(*panel, std::to_string(num), {36, -5}, panelText(54, 68));
    addText(*panel, TextUtil::getCutText(entry.name), CAPTION, panelText(48, 200));
    addText(*panel, std::to_string(entry.score), {CAPTION.x, 290}, panelText(48, 200));
    panel->setScale(PANEL_SCALE);
    return panel;
}

std::shared_ptr<Sprite> FriendsStrip::addActionPanel(int slot, const std::string& text, double rowSpacing,
                                                     ButtonHandler handler) {
    auto panel = content->addChild(make<Sprite>());
    addStaticMovie(*panel, "Liderboard_bg2_Mc");
    addAnchored(*panel, makeTextBlock(text, {42, WHITE, rowSpacing, 200}), CAPTION);

    // The area is given as it shows, after the panel's scale.
    const Rect area{0, 0, 214 / PANEL_SCALE, Dialog::USER_PANEL_HEIGHT / PANEL_SCALE};
    // Added last, to lie over the picture and the caption. Its width is 214 / 0.8 = 267.5 inside
    // the panel.
    panel->addChild(ButtonUtil::createHitArea(area, std::move(handler)))->setName(text);

    panel->setScale(PANEL_SCALE);
    panel->alignPivot();
    // The moved pivot would shift the panel up and left. Adding the pivot times the scale brings
    // its origin back to the slot's place: a pivot at 130 adds 104.
    panel->setPosition(adaptSize(placeOf(slot)) + Point{panel->pivotX(), panel->pivotY()} * PANEL_SCALE);
    addLiveContent(panel);
    return panel;
}

void FriendsStrip::spread(int panelCount) {
    const double rowWidth = adaptSize(panelCount * PITCH);
    if (panelCount <= PANELS_ON_STAGE) {
        content->setX(adaptSize(2 * MARGIN) + (Main::stageWidth - rowWidth) / 2);
        _scrollWidth = Main::stageWidth + adaptSize(2); // Enough to let the row spring.
    }
    const bool isInset = Main::isiPhone && panelCount >= PANELS_ON_STAGE;
    // Five panels on an iPhone pass through both blocks: the row is centred, then moved by the
    // inset, and this scroll width replaces the first. Six panels elsewhere scroll 6 * 322 - 72 =
    // 1860 design pixels.
    if (panelCount > PANELS_ON_STAGE || isInset) {
        const double inset = isInset ? adaptSize(TALL_PHONE_INSET) : 0;
        content->setX(content->x() + inset);
        _scrollWidth = rowWidth - adaptSize(4 * MARGIN) + 2 * inset;
    }
}

// The panel is only made invisible, so its slot stays empty and the scroll width is unchanged. A
// row without a connect panel is left alone.
void FriendsStrip::hideConnectPanel() {
    if (_fbConnectContainer) {
        _fbConnectContainer->setVisible(false);
    }
}

} // namespace pelmora
