/*
 * Builds the full-screen promotion and turns the end of a touch on the picture or the close button
 * into an event of the overlay, leaving it to the listeners what opening and closing mean.
 */
#include "services/promotion/PromoOverlay.h"

#include "display/Image.h"
#include "display/Shapes.h"
#include "display/Texture.h"

#include <cmath>

namespace pelmora {

namespace {

constexpr double DESIGN_WIDTH = 1536;
constexpr double CLOSE_BUTTON_SIZE = 200;

/// A cross on a disc. The margin around the disc takes taps too.
std::shared_ptr<Sprite> makeCloseButton(double size) {
    const Point center{size / 2, size / 2};
    // Gives the signed distance to the edge, negative inside. At size 200 the radius is 68, so the
    // centre gives -68.
    const auto disc = [=](Point point) { return std::hypot(point.x - center.x, point.y - center.y) - size * 0.34; };
    const auto cross = [=](Point point) {
        // Taking absolute values folds all four arms onto one diagonal. At size 200 an arm ends 22
        // across and 22 down from the centre and is 14 thick.
        const double x = std::abs(point.x - center.x);
        const double y = std::abs(point.y - center.y);
        const double along = std::min((x + y) / 2, size * 0.11);
        return std::hypot(x - along, y - along) - size * 0.035;
    };
    auto button = make<Sprite>();
    button->addChild(paintShape(size, size, disc, {0xFF6FA5, 0xD92470, WHITE, size * 0.03}));
    button->addChild(paintShape(size, size, cross, ShapeFill::plain(WHITE)));
    return button;
}

} // namespace

void PromoOverlay::build() {
    Sprite::build();
    const auto picture = addChild(make<Image>(std::make_shared<Texture>(_picture)));
    picture->setWidth(_width);
    picture->setHeight(_height);
    sendOnTap(*picture, pictureEvent);
    // Scales with the shorter side: 768 by 1024 gives a button of 100.
    sendOnTap(*addChild(makeCloseButton(CLOSE_BUTTON_SIZE * std::min(_width, _height) / DESIGN_WIDTH)), closeEvent);
}

void PromoOverlay::sendOnTap(DisplayObject& target, EventSender<PromoOverlay>& event) {
    target.touchEvent.addListener(this, [&event](DisplayObject*, const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) {
            event.dispatch();
        }
    });
}

} // namespace pelmora
