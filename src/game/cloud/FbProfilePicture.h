#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

#include <optional>
#include <string>

namespace pelmora {

class DisplayObject;
class LibraryKapra;
class Picture;
class Sprite;
struct FriendData;

/// Makes avatars from profile pictures.
class FbProfilePicture : public Object {
public:
    /// Draws a level-map marker into `content`, and moves that beside `pos` (in design units) or else beside the
    /// person's next level. The picture becomes `friendData.image`.
    static void addProfilePicture(FriendData& friendData, const std::shared_ptr<Sprite>& content, bool isFriend = true,
                                  std::optional<Point> pos = {});

    /// A framed picture above a name. `pos` is in stage units; the number and the score are not shown.
    static std::shared_ptr<Sprite> createVerticalFbUserCell(Point pos, int num, const std::string& name,
                                                            const std::shared_ptr<Picture>& avatarBitmap = nullptr,
                                                            bool withScores = true, int score = 0, bool isYou = false);

    static std::shared_ptr<DisplayObject> createIconUpFrame(bool isYou,
                                                            const std::shared_ptr<LibraryKapra>& animLibrary);
};

} // namespace pelmora
