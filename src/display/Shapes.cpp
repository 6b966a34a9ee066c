/*
 * Paints shapes pixel by pixel into a new texture. A distance function tells how far a point lies
 * outside the shape, negative when inside, and that one number decides both the outline and the
 * soft edge. paintRoundedRect() provides such a function and, for wide areas, stretches a narrow
 * bitmap through the image's nine-slice grid.
 */
#include "display/Shapes.h"

#include "base/Numbers.h"
#include "display/Image.h"
#include "display/Texture.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

#include <cmath>

namespace pelmora {

namespace {

Color blend(Color from, Color to, double share) {
    const auto part = [=](int (*of)(Color)) { return toInt(of(from) + (of(to) - of(from)) * share + 0.5); };
    return rgb(part(redOf), part(greenOf), part(blueOf));
}

/// How much of a pixel lies inside an edge that is this far from its middle.
double coverage(double distance) {
    // 1 from half a pixel inside, 0.5 on the edge, 0 from half a pixel outside.
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

} // namespace

std::shared_ptr<Image> paintShape(double width, double height, const ShapeDistance& distance, const ShapeFill& fill) {
    Bitmap bitmap{std::max(1, toInt(std::ceil(width))), std::max(1, toInt(std::ceil(height)))};
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    std::uint8_t* pixel = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        const Color body = blend(fill.top, fill.bottom, (y + 0.5) / bitmap.height);
        for (int x = 0; x < bitmap.width; ++x) {
            const double outside = distance({x + 0.5, y + 0.5});
            // Adding the outline's width moves the edge inwards: with an outline of 3, a pixel 2
            // inside gets the outline's colour and one 5 inside the body's.
            const double inBody = fill.outlineWidth > 0 ? coverage(outside + fill.outlineWidth) : 1;
            const Color color = inBody < 1 ? blend(fill.outline, body, inBody) : body;
            for (const int part : {redOf(color), greenOf(color), blueOf(color), toInt(coverage(outside) * 255)}) {
                *pixel++ = static_cast<std::uint8_t>(part);
            }
        }
    }
    return make<Image>(std::make_shared<Texture>(platform().graphics->createPicture(std::move(bitmap))));
}

std::shared_ptr<Image> paintRoundedRect(const Rect& area, double radius, const ShapeFill& fill) {
    // Only the two ends are painted, with a few columns between them that stretch.
    constexpr double MIDDLE = 4;
    const double end = std::ceil(radius);
    // At radius 10 and width 200 the bitmap is just 24 wide.
    const bool stretches = area.width > 2 * end + MIDDLE;
    const Point half{(stretches ? 2 * end + MIDDLE : area.width) / 2, area.height / 2};
    const auto distance = [half, radius](Point point) {
        // x and y count from the centre of the nearest corner's circle. Where both are positive
        // the arc decides, elsewhere the nearer straight side.
        const double x = std::abs(point.x - half.x) - half.x + radius;
        const double y = std::abs(point.y - half.y) - half.y + radius;
        return (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y)) - radius;
    };
    auto image = paintShape(2 * half.x, area.height, distance, fill);
    if (stretches) {
        // In that bitmap of 24, columns 11 to 13 stretch. The grid spans the full height, so there
        // are no borders above or below.
        image->setScale9Grid(Rect{end + 1, 0, MIDDLE - 2, image->height()});
        image->setWidth(area.width);
    }
    image->setPosition(area.x, area.y);
    return image;
}

} // namespace pelmora
