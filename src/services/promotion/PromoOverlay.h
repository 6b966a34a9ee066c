#pragma once

#include "display/Sprite.h"

namespace pelmora {

class Picture;

/// A promoted game's picture stretched over the whole screen, with a close button in its top left corner.
class PromoOverlay : public Sprite {
public:
    PromoOverlay(std::shared_ptr<Picture> picture, double width, double height)
        : _picture(std::move(picture)), _width(width), _height(height) {}

    EventSender<PromoOverlay> pictureEvent{this};
    EventSender<PromoOverlay> closeEvent{this};

protected:
    void build() override;

private:
    void sendOnTap(DisplayObject& target, EventSender<PromoOverlay>& event);

    const std::shared_ptr<Picture> _picture;
    const double _width;
    const double _height;
};

} // namespace pelmora
