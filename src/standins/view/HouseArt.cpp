/*
 * Builds the two house ad pictures, a banner and a poster, as sprites laid out from the width and
 * height they are given. The banner combines flat quads, system-font labels and a heart that is
 * painted once from a distance formula and shown twice. The poster lays a cut of the start-up
 * picture over a gradient and sets the mark on top. In both, a child added later covers the
 * earlier ones, so the order of the calls is the order of the layers.
 */
#include "standins/view/HouseArt.h"

#include "display/Image.h"
#include "display/Shapes.h"
#include "display/Sprite.h"
#include "display/Texture.h"
#include "display/text/TextField.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "standins/view/SystemFont.h"

#include <cmath>
#include <numbers>

namespace pelmora {

namespace {

constexpr const char* MARK = "House ad";

constexpr ShapeFill NIGHT{0x3B2178, 0x7B3391};
constexpr Color STRIP = 0x4E2780;
constexpr Color MOONLIGHT = 0xFFF5DE;
constexpr Color ROSE = 0xF7A8CB;

// In pixels; a poster of exactly 640 still takes the smaller file.
constexpr double WIDEST_SMALL_POSTER = 640;
constexpr double CAT_CENTER = 0.72; ///< As a share of the start-up picture's height.

/// Of a heart that stands on the origin, about 1.2 wide and 1.1 high, with y pointing up: two lobes over a point.
double heartDistance(double x, double y) {
    // Both halves mirror each other, so the right one answers for the left.
    x = std::abs(x);
    // Above the line x + y = 1 the nearest edge is the lobe, a circle around (0.25, 0.75).
    if (x + y > 1) {
        return std::hypot(x - 0.25, y - 0.75) - std::numbers::sqrt2 / 4;
    }
    const double alongSide = std::max(x + y, 0.0) / 2;
    // Below that line the nearest edge is the notch at (0, 1) or the straight side x = y. The sign
    // makes the inside negative: (0, 0.5) gives -0.354, and (0, -0.5), under the point, gives 0.5.
    return std::copysign(std::min(std::hypot(x, y - 1), std::hypot(x - alongSide, y - alongSide)), x - y);
}

// Subtracting 0.04 swells the heart a little and rounds its point. With a size of 140 the unit is
// 100, the point of the plain heart stands at y = 126, and the swollen outline spans x from 5.6 to
// 134.4, inside the texture.
std::shared_ptr<Texture> paintHeart(double size) {
    const double unit = size / 1.4;
    const auto body = [=](Point p) {
        return (heartDistance((p.x - size / 2) / unit, (size * 0.9 - p.y) / unit) - 0.04) * unit;
    };
    return paintShape(size, size, body, {0xFF8FA3, 0xD9143F, 0x8E0B2C, size * 0.035})->texture();
}

std::shared_ptr<Sprite> makeHeart(const std::shared_ptr<Texture>& texture, Point center, double tilt) {
    const double size = texture->width();
    auto heart = make<Sprite>();
    heart->addChild(make<Image>(texture));

    // The gleam is the same picture, squashed and whitened.
    const auto gleam = heart->addChild(make<Image>(texture));
    gleam->setColorOffset({255, 255, 255});
    gleam->setScale(0.22, 0.12);
    gleam->setRotation(-0.7);
    gleam->setPosition(size * 0.16, size * 0.31);
    gleam->setAlpha(0.75);
    // With the pivot in the middle, the position places the heart's centre and the tilt turns it
    // on the spot.
    heart->setPivot(size / 2, size / 2);
    heart->setPosition(center);
    heart->setRotation(tilt);
    return heart;
}

} // namespace

std::shared_ptr<Sprite> makeHouseBanner(double width, double height) {
    auto banner = make<Sprite>();
    // It shows on every screen, so it keeps to solid quads and one picture: two draw calls with its text.
    banner->addChild(make<Quad>(width, height, STRIP));
    banner->addChild(make<Quad>(width, std::ceil(height * 0.025), ROSE))->setAlpha(0.6);
    // Room for a heart at each end. A banner of 320 by 50 has margins of 60, hearts of 31 centred
    // at x = 36 and 284, and 200 left for the text; the width must exceed 2.4 heights to leave
    // any.
    const double margin = height * 1.2;
    const auto heart = paintHeart(height * 0.62);
    banner->addChild(makeHeart(heart, {margin * 0.6, height / 2}, -0.2));
    banner->addChild(makeHeart(heart, {width - margin * 0.6, height / 2}, 0.2));
    const double textWidth = width - 2 * margin;
    banner->addChild(makeSystemLabel("A sweet match for every evening",
                                     {margin, height * 0.2, textWidth, height * 0.36}, height * 0.28, MOONLIGHT));
    banner->addChild(makeSystemLabel(MARK, {margin, height * 0.6, textWidth, height * 0.24}, height * 0.18, ROSE));
    return banner;
}

std::shared_ptr<Sprite> makeHousePoster(double width, double height) {
    auto poster = make<Sprite>();
    // Goes in first, so that a poster without its picture still has a background.
    poster->addChild(paintRoundedRect({0, 0, width, height}, 0, NIGHT));
    const char* file =
        width > WIDEST_SMALL_POSTER ? "assets/startup/StartUp_9_16_HD.jpg" : "assets/startup/StartUp_9_16.jpg";
    if (const auto whole = Texture::fromBytes(platform().storage->application().read(file).value_or(""))) {
        // The cut has the picture's full width and the poster's proportions, so one scale fills
        // both directions. For a poster of 396 by 286, a picture 1080 wide is cut 780 high.
        const double cutHeight = whole->width() * height / width;
        const Rect cut{0, whole->height() * CAT_CENTER - cutHeight / 2, whole->width(), cutHeight};
        poster->addChild(make<Image>(std::make_shared<Texture>(*whole, cut)))->setScale(width / cut.width);
    }
    const Rect tag{width * 0.02, width * 0.02, width * 0.21, width * 0.06};
    poster->addChild(paintRoundedRect(tag, tag.height / 2, NIGHT))->setAlpha(0.8);
    poster->addChild(makeSystemLabel(MARK, tag, tag.height * 0.56, MOONLIGHT));
    return poster;
}

} // namespace pelmora
