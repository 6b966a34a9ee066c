#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/Texture.h"
#include "framework/display/MeshBatchSafe.h"
#include "framework/util/Loaded.h"

namespace pelmora {
struct Bitmap;
}

/// Makes pictures, placed in design pixels and turned in degrees. It adds nothing to a container.
///
/// "animation/MovieCreators.h" adds the operations that make movies.
namespace pelmora::ImageUtil {

/// The image of an atlas texture, its pivot at the top left. `x` and `y` lose their fractions before they are adapted.
/// A name that the atlas lacks is reported, and gives an image without a texture.
std::shared_ptr<Image> createNewImage(Loaded<const TextureAtlas> atlas, std::string_view textureName, double x = 0,
                                      double y = 0, double scaleX = 1, double scaleY = 1, double rotation = 0,
                                      bool touchable = false, bool adapt = true, Color color = WHITE, double rO = 0,
                                      double gO = 0, double bO = 0);

std::shared_ptr<Image> createImage(Loaded<const TextureAtlas> atlas, std::string_view textureName, Point pos = {},
                                   double scaleX = 1, double scaleY = 1, double rotation = 0, bool touchable = false,
                                   Color color = WHITE, double rO = 0, double gO = 0, double bO = 0);

/// The image of a texture at hand, which may be null.
std::shared_ptr<Image> createSpecImage(std::shared_ptr<Texture> texture, Point pos = {}, double scaleX = 1,
                                       double scaleY = 1, double rotation = 0, bool touchable = false,
                                       Color color = WHITE);

/// A texture stretched to a rectangle, given in stage units unless `adapt`.
std::shared_ptr<Image> createSquare(std::string_view imageStr, double x, double y, double width, double height,
                                    bool adapt, Loaded<const TextureAtlas> atlas, bool touchable = false);

/// Fits the longer side to `size`, keeping the proportions.
void scaleImage(DisplayObject& object, double size);

/// Greys an object out, in place of any filter it had.
DisplayObject& applyBlackWhiteFilter(DisplayObject& object);
Image& setGreyColor(Image& image);

std::shared_ptr<MeshBatchSafe> createMeshBatchSafe(bool isBatchable = true);
std::shared_ptr<MeshBatch> createMeshBatch(bool isBatchable = true);

/// The colour offset of all that is made here: none, whatever is asked for.
std::optional<ColorOffset> getMeshStyle(double rO = 0, double gO = 0, double bO = 0);

/// A frame made of a top left corner, a left edge and a back, each turned and stretched into place.
std::shared_ptr<Sprite> createPanelFromParts(Loaded<const TextureAtlas> atlas, std::string_view cornerStr,
                                             std::string_view lineStr, std::string_view backStr, int width, int height,
                                             Color color = WHITE, bool isButton = false);

/// Four mirrored copies of a top left quarter.
std::shared_ptr<Sprite> createCircleFrom4Parts(std::string_view textureName, int x, int y, double scaleX, double scaleY,
                                               Loaded<const TextureAtlas> atlas, Color color = WHITE);

/// A left half and its mirror image, as one batch.
std::shared_ptr<MeshBatchSafe> createTwoVertImages(Loaded<const TextureAtlas> atlas, std::string_view textureName,
                                                   Point pos = {}, double scaleX = 1, double scaleY = 1,
                                                   double rotation = 0, Color color = WHITE);

// Null gives null.
std::shared_ptr<Texture> createTextureFromBitmap(const Bitmap* bitmap);
std::shared_ptr<Image> createImageFromBitmap(const Bitmap* bitmap);

} // namespace pelmora::ImageUtil
