/*
 * Builds the level map's scroll window and the bar at its right side. The window is 20 design
 * units wider than the stage, and build() sizes and places the bar by the safe area before handing
 * it to the base container.
 */
#include "game/screens/map/CustomScrollContainer.h"

#include "game/ui/Layout.h"
#include "game/ui/StageEdges.h"

#include <numbers>

namespace pelmora {
namespace {

constexpr double OVERHANG = 20; // The window reaches this far past the stage's right edge.
constexpr double BAR_INSET = 70;
constexpr double BAR_WIDTH = 12;
constexpr double BAR_MARGIN = 455; // Above and below it.

std::shared_ptr<Image> makeSliced(const char* name, const Rect& grid, double width) {
    auto image = makeImage(name, app().levelPackAtlas);
    image->setScale9Grid(Rect{adaptSize(grid.x), adaptSize(grid.y), adaptSize(grid.width), adaptSize(grid.height)});
    image->setWidth(adaptSize(width));
    return image;
}

ScrollBar::Skin makeSkin() {
    const auto increment = makeImage("scroll_el1", app().levelPackAtlas);
    // Both end buttons share one picture; half a turn makes this one face the other way.
    increment->setRotation(std::numbers::pi);
    return {.track = makeSliced("scroll_el4", {7, 1, 10, 2}, 24),
            .thumb = makeSliced("scroll_el3", {47, 40, 4, 4}, 110),
            .decrementButton = makeImage("scroll_el1", app().levelPackAtlas),
            .incrementButton = increment,
            .minThumbLength = adaptSize(116)};
}

} // namespace

CustomScrollBar::CustomScrollBar(double length) : ScrollBar(makeSkin(), length) {}

CustomScrollContainer::CustomScrollContainer()
    : ScrollContainer(Axis::Vertical, Main::stageWidth + adaptSize(OVERHANG), Main::stageHeight) {}

void CustomScrollContainer::build() {
    ScrollContainer::build();
    setElasticity(0);

    // Positions are worked out in design units and adapted at the end. With safeTop() 0 and
    // safeBottom() 2000, the bar starts at 455 and is 2000 - 455 - 455 = 1090 long.
    const double top = safeTop() + BAR_MARGIN;
    scrollBar = make<CustomScrollBar>(adaptSize(safeBottom() - BAR_MARGIN - top));
    scrollBar->setPosition(adaptSize(Point{DESIGN_WIDTH + OVERHANG - BAR_INSET - BAR_WIDTH / 2, top}));
    setScrollBar(scrollBar);
}

} // namespace pelmora
