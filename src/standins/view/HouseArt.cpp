#include "standins/view/HouseArt.h"

#include "display/Image.h"
#include "display/Shapes.h"
#include "display/Sprite.h"
#include "display/text/TextField.h"
#include "standins/view/SystemFont.h"

#include <array>
#include <cmath>
#include <numbers>

namespace pelmora {

namespace {

constexpr const char* MARK = "House ad";

constexpr ShapeFill NIGHT{0x3B2178, 0x7B3391};
constexpr ShapeFill DUSK{0x3B2178, 0xF58394};
constexpr Color ROOFS = 0x5C2870;
constexpr Color LAMPLIGHT = 0xFFD98A;
constexpr Color MOONLIGHT = 0xFFF5DE;
constexpr Color ROSE = 0xF7A8CB;

// Places and sizes are shares of the picture's width and height.
constexpr auto STARS = std::to_array<Point>({{0.06, 0.34},
                                             {0.15, 0.55},
                                             {0.24, 0.22},
                                             {0.33, 0.1},
                                             {0.43, 0.2},
                                             {0.61, 0.08},
                                             {0.69, 0.24},
                                             {0.78, 0.52},
                                             {0.95, 0.42},
                                             {0.93, 0.07}});
constexpr std::array HOUSE_HEIGHTS{0.24, 0.33, 0.2, 0.15, 0.13, 0.16, 0.22, 0.35, 0.26};

std::shared_ptr<Image> makeDisc(Point center, double radius, Color color) {
    return paintRoundedRect({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, radius,
                            ShapeFill::plain(color));
}

/// Of a heart that stands on the origin, about 1.2 wide and 1.1 high, with y pointing up: two lobes over a point.
double heartDistance(double x, double y) {
    x = std::abs(x);
    if (x + y > 1) {
        return std::hypot(x - 0.25, y - 0.75) - std::numbers::sqrt2 / 4;
    }
    const double alongSide = std::max(x + y, 0.0) / 2;
    return std::copysign(std::min(std::hypot(x, y - 1), std::hypot(x - alongSide, y - alongSide)), x - y);
}

std::shared_ptr<Sprite> makeHeart(Point center, double size, double tilt) {
    const double unit = size / 1.4;
    const auto body = [=](Point p) {
        return (heartDistance((p.x - size / 2) / unit, (size * 0.9 - p.y) / unit) - 0.04) * unit;
    };
    auto heart = make<Sprite>();
    heart->addChild(paintShape(size, size, body, {0xFF8FA3, 0xD9143F, 0x8E0B2C, size * 0.035}));
    const auto gleam = heart->addChild(makeDisc({}, size * 0.1, WHITE));
    gleam->setScaleY(0.5);
    gleam->setRotation(-0.7);
    gleam->setPosition(size * 0.17, size * 0.31);
    gleam->setAlpha(0.75);
    heart->setPivot(size / 2, size / 2);
    heart->setPosition(center);
    heart->setRotation(tilt);
    return heart;
}

void addHouse(Sprite& picture, const Rect& wall, std::size_t number) {
    const double window = wall.width * 0.17;
    const auto addBlock = [&picture](const Rect& area, Color color) {
        picture.addChild(make<Quad>(area.width, area.height, color))->setPosition(area.x, area.y);
    };
    addBlock(wall, ROOFS);
    addBlock({wall.x + wall.width * 0.62, wall.y - window, window * 0.8, window}, ROOFS);
    std::size_t count = number;
    for (double y = wall.y + window; y + 2 * window < wall.bottom(); y += 2.3 * window) {
        for (const double share : {0.22, 0.6}) {
            if (++count % 3 != 0) {
                addBlock({wall.x + wall.width * share, y, window, window * 1.4}, LAMPLIGHT);
            }
        }
    }
}

} // namespace

std::shared_ptr<Sprite> makeHouseBanner(double width, double height) {
    auto banner = make<Sprite>();
    banner->addChild(paintRoundedRect({0, 0, width, height}, 0, NIGHT));
    banner->addChild(make<Quad>(width, std::ceil(height * 0.025), ROSE))->setAlpha(0.6);
    const double margin = height * 1.2;
    banner->addChild(makeHeart({margin * 0.6, height / 2}, height * 0.62, -0.2));
    banner->addChild(makeHeart({width - margin * 0.6, height / 2}, height * 0.62, 0.2));
    const double textWidth = width - 2 * margin;
    banner->addChild(makeSystemLabel("A sweet match for every evening",
                                     {margin, height * 0.2, textWidth, height * 0.36}, height * 0.28, MOONLIGHT));
    banner->addChild(makeSystemLabel(MARK, {margin, height * 0.6, textWidth, height * 0.24}, height * 0.18, ROSE));
    return banner;
}

std::shared_ptr<Sprite> makeHousePoster(double width, double height) {
    auto poster = make<Sprite>();
    poster->addChild(paintRoundedRect({0, 0, width, height}, 0, DUSK));
    for (const Point& star : STARS) {
        poster->addChild(makeDisc({star.x * width, star.y * height}, height * 0.007, MOONLIGHT))->setAlpha(0.8);
    }
    const Point moon{width * 0.84, height * 0.22};
    poster->addChild(makeDisc(moon, height * 0.13, MOONLIGHT))->setAlpha(0.18);
    poster->addChild(makeDisc(moon, height * 0.09, MOONLIGHT));

    const double houseWidth = width / HOUSE_HEIGHTS.size();
    for (std::size_t i = 0; i < HOUSE_HEIGHTS.size(); ++i) {
        const double left = houseWidth * static_cast<double>(i);
        addHouse(*poster, Rect::fromEdges(left, height * (1 - HOUSE_HEIGHTS[i]), left + houseWidth, height), i);
    }
    poster->addChild(makeHeart({width * 0.3, height * 0.56}, height * 0.2, -0.35));
    poster->addChild(makeHeart({width * 0.69, height * 0.6}, height * 0.16, 0.35));
    poster->addChild(makeHeart({width * 0.5, height * 0.48}, height * 0.48, 0));
    poster->addChild(makeSystemLabel(MARK, {0, height * 0.03, width * 0.22, height * 0.08}, height * 0.055, ROSE));
    return poster;
}

} // namespace pelmora
