/*
 * Builds two kinds of player picture: a marker for the level map and a cell with a name under it.
 * Both take the avatar from makeAvatar and then lay the frame from createIconUpFrame over it,
 * since later children are drawn on top. The constant offsets of the sprites pass through
 * adaptSize here, while the picture sizes and the place of the name go to the helpers as they are.
 */
#include "game/cloud/FbProfilePicture.h"

#include "animation/MovieCreators.h"
#include "base/Text.h"
#include "framework/device/DeviceAdapt.h"
#include "framework/text/TextUtil.h"
#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/FriendData.h"
#include "game/screens/map/LevelPositions.h"

namespace pelmora {

namespace {

constexpr double MARKER_PICTURE_SIZE = 140;
constexpr Point MARKER_OFFSET{36, -127};
constexpr double MARKER_PIN_SHIFT = 44; // Brings the pin over the icon, both at rest and after the walk.
constexpr Point MARKER_FRAME_OFFSET{0, 2};

constexpr double CELL_PICTURE_SIZE = 142;
constexpr Point CELL_PICTURE_CORNER{14, 13};
constexpr Point CELL_NAME_TOP{85, 194};
constexpr Color CELL_NAME_COLOR = 0x933434;
constexpr std::size_t CELL_NAME_LETTERS = 8;

std::shared_ptr<Image> makeAvatar(const std::shared_ptr<Picture>& picture, const std::shared_ptr<TextureAtlas>& atlas,
                                  double size) {
    // Without a picture the avatar comes from the atlas, so whichever atlas a caller passes must
    // hold "defAvatar".
    auto image = picture ? ImageUtil::createSpecImage(std::make_shared<Texture>(picture))
                         : ImageUtil::createImage(atlas, "defAvatar");
    ImageUtil::scaleImage(*image, size);
    return image;
}

} // namespace

void FbProfilePicture::addProfilePicture(FriendData& friendData, const std::shared_ptr<Sprite>& content, bool isFriend,
                                         std::optional<Point> pos) {
    const auto holder = make<Sprite>();
    holder->setTouchable(false);
    holder->setX(adaptSize(MARKER_PIN_SHIFT));

    const auto back =
        holder->addChild(ImageUtil::createImage(app().levelPackAtlas, isFriend ? "friendCell" : "userCell"));
    back->setPosition(-back->width() / 2, -back->width() / 2);

    friendData.image = holder->addChild(makeAvatar(friendData.bitmap, app().levelPackAtlas, MARKER_PICTURE_SIZE));
    friendData.image->alignPivot();

    const auto frame = holder->addChild(createIconUpFrame(!isFriend, app().animLevelPack));
    frame->alignPivot();
    frame->setPosition(adaptSize(MARKER_FRAME_OFFSET));

    if (!pos) {
        // The player's own progress is read from appData, and friendData.maxDoneLevel counts for
        // friends only. The clamp keeps the result a real level: 0 done levels give level 1, and
        // LEVEL_COUNT done levels give LEVEL_COUNT, the last one, not the one after it.
        const int maxDoneLevel = isFriend ? friendData.maxDoneLevel : appData().maxDoneLevel;
        pos = LevelPositions::getPositionByNum(std::clamp(maxDoneLevel, 0, SavedData::LEVEL_COUNT - 1) + 1);
    }
    content->addChild(holder);
    // It is `content` that moves, along with whatever else it holds; the holder keeps its own
    // small shift inside it. The sum is made in design units and adapted once: a `pos` of (100,
    // 300) becomes (136, 173) before adaptSize.
    content->setPosition(adaptSize(*pos + MARKER_OFFSET));
}

std::shared_ptr<Sprite> FbProfilePicture::createVerticalFbUserCell(Point pos, int /*num*/, const std::string& name,
                                                                   const std::shared_ptr<Picture>& avatarBitmap,
                                                                   bool /*withScores*/, int /*score*/, bool isYou) {
    auto cell = make<Sprite>();
    cell->setPosition(pos);
    cell->addChild(makeAvatar(avatarBitmap, commonAtlas(), CELL_PICTURE_SIZE))
        ->setPosition(adaptSize(CELL_PICTURE_CORNER));
    cell->addChild(createIconUpFrame(isYou, app().animLib));

    // A name of eight letters stays whole, while one of nine, such as "Alexandra", becomes
    // "Alexandr..".
    const std::string label =
        letterCount(name) > CELL_NAME_LETTERS ? firstLetters(name, CELL_NAME_LETTERS) + ".." : name;
    cell->addChild(TextUtil::createTxt(CELL_NAME_TOP, label, TextUtil::REQUENA_PRO, TextUtil::TXT_48, CELL_NAME_COLOR,
                                       HAlign::Center));
    return cell;
}

std::shared_ptr<DisplayObject> FbProfilePicture::createIconUpFrame(bool isYou,
                                                                   const std::shared_ptr<LibraryKapra>& animLibrary) {
    return ImageUtil::createStaticMovie(isYou ? "userCellStatic" : "friendCellStatic", animLibrary);
}

} // namespace pelmora
