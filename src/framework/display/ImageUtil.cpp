/*
 * Builds images from atlas textures or bitmaps and puts panels, circles and mirrored pairs
 * together from them. An atlas image passes from createImage through createNewImage and
 * createSpecImage to place, which converts its position to stage units and sets scale and
 * rotation. The builders of composites ask for their pieces at zero and then position them in
 * stage units, so no offset is converted twice. Whatever goes through place needs the scale factor
 * to be set first, since the conversion throws without it. A missing atlas texture is reported and
 * carried on as null.
 */
#include "framework/display/ImageUtil.h"

#include "base/Diagnostics.h"
#include "display/ColorMatrixFilter.h"
#include "framework/device/DeviceAdapt.h"
#include "framework/util/MMath.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace pelmora::ImageUtil {

namespace {

constexpr double GREY_BRIGHTNESS = 0.3;
constexpr Color GREY_TINT = 0xC8CCCC;

// Only the position is converted; the scale is used as given. At a factor of 2 a unit is 2 / 4 =
// 0.5, so (100, 40) lands at (50, 20).
void place(DisplayObject& object, Point pos, double scaleX, double scaleY, double rotation) {
    object.setPosition(adaptSize(pos));
    object.setScale(scaleX, scaleY);
    object.setRotation(MMath::degToRad(rotation));
}

Point wholePoint(double x, double y) {
    return {static_cast<double>(toInt(x)), static_cast<double>(toInt(y))};
}

/// Stretches nothing for a piece whose texture is missing.
double stretch(double wanted, double natural) {
    // An image without a texture can measure 0, and dividing by that would give an infinite scale.
    return natural > 0 ? wanted / natural : 1;
}

} // namespace

std::shared_ptr<Image> createNewImage(Loaded<const TextureAtlas> atlas, std::string_view textureName, double x,
                                      double y, double scaleX, double scaleY, double rotation, bool touchable,
                                      bool adapt, Color color, double rO, double gO, double bO) {
    auto texture = atlas->getTexture(textureName);
    if (!texture) {
        trace(fmt::format("LOG.R: no texture found: {}", textureName));
        noteProblem(fmt::format("missing texture: {}", textureName));
    }
    // The null texture of a missing name is passed on, so callers still get an image that they can
    // place and add.
    auto image = createSpecImage(std::move(texture), wholePoint(x, y), scaleX, scaleY, rotation, touchable, color);
    if (!adapt) {
        // createSpecImage has already set the converted position, so the plain one has to be
        // written over it afterwards.
        image->setPosition(wholePoint(x, y));
    }
    // getMeshStyle gives nothing at present, so this sets the default offset whatever the
    // arguments are.
    image->setColorOffset(getMeshStyle(rO, gO, bO).value_or(ColorOffset{}));
    return image;
}

std::shared_ptr<Image> createImage(Loaded<const TextureAtlas> atlas, std::string_view textureName, Point pos,
                                   double scaleX, double scaleY, double rotation, bool touchable, Color color,
                                   double rO, double gO, double bO) {
    return createNewImage(atlas, textureName, pos.x, pos.y, scaleX, scaleY, rotation, touchable, true, color, rO, gO,
                          bO);
}

std::shared_ptr<Image> createSpecImage(std::shared_ptr<Texture> texture, Point pos, double scaleX, double scaleY,
                                       double rotation, bool touchable, Color color) {
    auto image = make<Image>(std::move(texture));
    image->setTouchable(touchable);
    image->setColor(color);
    place(*image, pos, scaleX, scaleY, rotation);
    return image;
}

std::shared_ptr<Image> createSquare(std::string_view imageStr, double x, double y, double width, double height,
                                    bool adapt, Loaded<const TextureAtlas> atlas, bool touchable) {
    // One unit serves position and size alike, so the rectangle keeps its shape either way.
    const double unit = adapt ? DeviceAdapt::multiply() : 1;
    auto image = createNewImage(atlas, imageStr, 0, 0, 1, 1, 0, touchable);
    // Fractions go before the conversion, not after it: an x of 11.6 at a unit of 0.5 gives 5.5.
    // The image was made at zero and scale 1, so these calls alone decide its place and size.
    image->setPosition(wholePoint(x, y) * unit);
    image->setWidth(width * unit);
    image->setHeight(height * unit);
    return image;
}

// The longer side is set first, and the scale this gives is copied to the other axis. An unscaled
// object of 100 x 200 fitted to 80 at a unit of 0.5 gets a height of 40, a scale of 0.2 and so a
// width of 20.
void scaleImage(DisplayObject& object, double size) {
    const int side = toInt(adaptSize(size));
    if (object.height() > object.width()) {
        object.setHeight(side);
        object.setScaleX(object.scaleY());
    } else {
        object.setWidth(side);
        object.setScaleY(object.scaleX());
    }
}

DisplayObject& applyBlackWhiteFilter(DisplayObject& object) {
    // Each object gets a filter of its own rather than a shared one.
    auto filter = std::make_shared<ColorMatrixFilter>();
    filter->adjustBrightness(GREY_BRIGHTNESS).tint(GREY_TINT);
    object.setFilter(std::move(filter));
    return object;
}

Image& setGreyColor(Image& image) {
    applyBlackWhiteFilter(image);
    return image;
}

std::shared_ptr<MeshBatchSafe> createMeshBatchSafe(bool isBatchable) {
    auto batch = make<MeshBatchSafe>();
    batch->setBatchable(isBatchable);
    return batch;
}

std::shared_ptr<MeshBatch> createMeshBatch(bool isBatchable) {
    // The caller sees the base type, but addMesh is virtual, so a full batch still throws.
    return createMeshBatchSafe(isBatchable);
}

std::optional<ColorOffset> getMeshStyle(double /*rO*/, double /*gO*/, double /*bO*/) {
    return std::nullopt;
}

std::shared_ptr<Sprite> createPanelFromParts(Loaded<const TextureAtlas> atlas, std::string_view cornerStr,
                                             std::string_view lineStr, std::string_view backStr, int width, int height,
                                             Color color, bool isButton) {
    // From here on the sizes are stage units, like the natural sizes of the textures they are
    // compared with.
    const Point size{adaptSize(width), adaptSize(height)};
    // These images are made only to be measured, unscaled and unturned; none of them joins the
    // panel.
    const Rect corner = createNewImage(atlas, cornerStr)->bounds();
    const Rect back = createNewImage(atlas, backStr)->bounds();
    const double edgeLength = createNewImage(atlas, lineStr)->height();
    // What the corners leave free. A panel of 200 x 100 with corners of 20 x 20 leaves 160 x 60,
    // starting at (20, 20).
    const Rect inner{corner.width, corner.height, size.x - 2 * corner.width, size.y - 2 * corner.height};
    // A piece is scaled along its own height before it is turned, so the horizontal edges are
    // stretched in the second number too, and the 1 keeps their thickness. With an edge 10 long
    // and the inner size of 160 x 60, upright is 6 and across is 16.
    const Point upright{1, stretch(inner.height, edgeLength)};
    const Point across{1, stretch(inner.width, edgeLength)};

    struct Piece {
        std::string_view texture;
        double rotation;
        Point position;
        Point scale{1, 1};
    };
    // Each piece turns about its top left pivot, so its position is where that corner ends up.
    // Turned by 90 degrees, a corner reaches left and down from (size.x, 0), and the top edge runs
    // left from inner.right() to inner.x. The back comes last and so lies above the frame.
    const std::array<Piece, 9> pieces{{
        {cornerStr, 0, {0, 0}},
        {cornerStr, 90, {size.x, 0}},
        {cornerStr, -90, {0, size.y}},
        {cornerStr, 180, size},
        {lineStr, 0, {0, inner.y}, upright},
        {lineStr, 180, {size.x, inner.bottom()}, upright},
        {lineStr, 90, {inner.right(), 0}, across},
        {lineStr, -90, {inner.x, size.y}, across},
        {backStr, 0, {inner.x, inner.y}, {stretch(inner.width, back.width), stretch(inner.height, back.height)}},
    }};
    auto panel = make<Sprite>();
    for (const Piece& piece : pieces) {
        // Positions are in stage units already, so they are set after createImage, which would
        // have converted them again.
        panel
            ->addChild(
                createImage(atlas, piece.texture, {}, piece.scale.x, piece.scale.y, piece.rotation, isButton, color))
            ->setPosition(piece.position);
    }
    return panel;
}

std::shared_ptr<Sprite> createCircleFrom4Parts(std::string_view textureName, int x, int y, double scaleX, double scaleY,
                                               Loaded<const TextureAtlas> atlas, Color color) {
    auto circle = make<Sprite>();
    for (const Point mirror : {Point{1, 1}, Point{-1, 1}, Point{1, -1}, Point{-1, -1}}) {
        const auto quarter = circle->addChild(createImage(atlas, textureName, {}, mirror.x, mirror.y, 0, false, color));
        // A mirrored quarter extends to the other side of its pivot, so it is moved by twice its
        // width or height. With a quarter 30 wide, the flipped one sits at x = 60 and covers 30 to
        // 60, next to the plain one at 0 to 30.
        quarter->setPosition((1 - mirror.x) * quarter->width(), (1 - mirror.y) * quarter->height());
    }
    // Scale and position go to the whole circle, so the quarters meet at any scale.
    place(*circle, wholePoint(x, y), scaleX, scaleY, 0);
    return circle;
}

std::shared_ptr<MeshBatchSafe> createTwoVertImages(Loaded<const TextureAtlas> atlas, std::string_view textureName,
                                                   Point pos, double scaleX, double scaleY, double rotation,
                                                   Color color) {
    // Both halves are laid out in the batch's own space at scale 1; place then moves, scales and
    // turns them together.
    auto batch = createMeshBatchSafe();
    const auto half = createSpecImage(atlas->getTexture(textureName), {}, 1, 1, 0, false, color);
    // The atlas is asked directly here, so the report that createNewImage would make has to be
    // made again.
    if (!half->texture()) {
        noteProblem(fmt::format("missing texture: {}", textureName));
    }
    // Asked first, so that a half the batch cannot take is left out rather than thrown at the caller.
    const auto addIfRoom = [&batch](const Image& image) {
        if (batch->canAddMesh(image)) {
            batch->addMesh(image);
        }
    };
    addIfRoom(*half);
    // The same image serves as the right half: flipped about its left edge and moved by twice its
    // width. A half 40 wide then sits at x = 80 and covers 40 to 80.
    half->setScaleX(-1);
    half->setX(2 * half->width());
    addIfRoom(*half);
    place(*batch, pos, scaleX, scaleY, rotation);
    return batch;
}

std::shared_ptr<Texture> createTextureFromBitmap(const Bitmap* bitmap) {
    // The graphics service is asked only when there is a bitmap, and a picture it fails to make
    // also ends as null.
    auto picture = bitmap != nullptr ? platform().graphics->createPicture(*bitmap) : nullptr;
    return picture ? std::make_shared<Texture>(std::move(picture)) : nullptr;
}

std::shared_ptr<Image> createImageFromBitmap(const Bitmap* bitmap) {
    auto texture = createTextureFromBitmap(bitmap);
    return texture ? make<Image>(std::move(texture)) : nullptr;
}

} // namespace pelmora::ImageUtil
