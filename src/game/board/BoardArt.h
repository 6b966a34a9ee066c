#pragma once

#include "base/Geometry.h"
#include "game/app/sound/PlaySound.h"

#include <memory>
#include <string_view>

// Pictures and sounds, in the forms that the board uses them.

namespace pelmora {

class DisplayObject;
class Image;

/// A picture at its natural size with its corner at a place given in stage units. It takes no touches.
std::shared_ptr<Image> boardImage(std::string_view name, Point place = {});

/// A picture with its centre on the origin.
std::shared_ptr<Image> centeredImage(std::string_view name, double scale = 1);

/// A static symbol of the animation library, with its origin at a place given in stage units.
std::shared_ptr<DisplayObject> staticPicture(std::string_view name, Point place = {});

/// A dark rectangle that takes touches.
std::shared_ptr<Image> blackCover(const Rect& box);

} // namespace pelmora
