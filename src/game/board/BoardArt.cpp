/*
 * Makes the board's pictures from the common atlas and the common animation library, so
 * `CommonLoad` must have unpacked both before the first call.
 */
#include "game/board/BoardArt.h"

#include "animation/MovieCreators.h"
#include "game/app/AppContext.h"
#include "game/app/Application.h"

namespace pelmora {

std::shared_ptr<Image> boardImage(std::string_view name, Point place) {
    auto image = ImageUtil::createNewImage(commonAtlas(), name);
    image->setPosition(place);
    return image;
}

std::shared_ptr<Image> centeredImage(std::string_view name, double scale) {
    auto image = boardImage(name);
    // With the pivot in the middle, the scale grows the picture evenly around the origin.
    image->alignPivot();
    image->setScale(scale);
    return image;
}

std::shared_ptr<DisplayObject> staticPicture(std::string_view name, Point place) {
    auto picture = ImageUtil::createStaticMovie(name, app().animLib);
    picture->setPosition(place);
    return picture;
}

std::shared_ptr<Image> blackCover(const Rect& box) {
    return ImageUtil::createSquare("blackBack", box.x, box.y, box.width, box.height, false, commonAtlas(), true);
}

} // namespace pelmora
