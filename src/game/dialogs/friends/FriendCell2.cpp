/*
 * Draws one friend's row from a record that it holds by reference: first it settles the name, then
 * it adds the background, the texts and the picture. The record may be changed on the way, and it
 * must outlive `build`.
 */
#include "game/dialogs/friends/FriendCell2.h"

#include "base/Text.h"
#include "display/Texture.h"
#include "framework/display/ImageUtil.h"
#include "game/app/FriendData.h"
#include "game/cloud/FbManager.h"
#include "game/cloud/FbProfilePicture.h"
#include "game/dialogs/DialogTools.h"

namespace pelmora {

namespace {

constexpr const char* ELLIPSIS = "...";

// "Maximiliane-Sophie" becomes "Maximiliane...", a name of exactly eleven letters stays whole, and
// an empty one shows as the dots alone.
std::string shownName(const std::string& name) {
    constexpr std::size_t MAX_LETTERS = 11;
    return name.empty() || letterCount(name) > MAX_LETTERS ? firstLetters(name, MAX_LETTERS) + ELLIPSIS : name;
}

} // namespace

void FriendCell2::build() {
    constexpr double LEVEL_COLUMN = 716;
    // The dots count as a missing name too. The name found is written into the caller's record,
    // not into a copy.
    if (_person.name.empty() || _person.name == ELLIPSIS) {
        _person.name = FbManager::getFriendNameByID(_person.id);
    }
    createContent();
    addStaticMovie(*content, "User_dialog_bgMc");
    addText(*content, shownName(_person.name), {206, 75}, {.size = 68, .color = DARK_TEXT, .maxWidth = 410});
    addTextBlock(*content, getText(Language::TITLE_PreLevel), {LEVEL_COLUMN, 66}, {.size = 52, .maxWidth = 200});
    // The level shown is the one after the last done: 234 done shows 235.
    addTextBlock(*content, std::to_string(_person.maxDoneLevel + 1), {LEVEL_COLUMN, 140},
                 {.size = 76, .maxWidth = 200});
    createPicture();
}

void FriendCell2::createPicture() {
    // A friend without a loaded bitmap gets the default avatar. Either is scaled to the same size,
    // and the frame is added afterwards so that it lies on top.
    const auto picture =
        _person.bitmap ? make<Image>(std::make_shared<Texture>(_person.bitmap)) : makeImage("defAvatar");
    ImageUtil::scaleImage(*picture, 142);
    addAt(*content, picture, {33, 35});
    addAt(*content, FbProfilePicture::createIconUpFrame(false, app().animLib), {19, 22});
}

} // namespace pelmora
