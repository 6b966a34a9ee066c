#pragma once

#include "display/Sprite.h"

namespace pelmora {

/// An upright bar with a track, a thumb to drag and a step button at each end. Its origin is the middle of its top.
class ScrollBar : public Sprite {
public:
    /// The pictures, each already as wide as it should show. The bar stretches the track's and the thumb's height.
    struct Skin {
        std::shared_ptr<DisplayObject> track;
        std::shared_ptr<DisplayObject> thumb;
        std::shared_ptr<DisplayObject> decrementButton; ///< May be null.
        std::shared_ptr<DisplayObject> incrementButton; ///< May be null.
        double minThumbLength = 0;
    };

    /// The player asks for this scroll position.
    EventSender<ScrollBar, double> changeEvent{this};

    ScrollBar(Skin skin, double length) : _skin(std::move(skin)), _length(length) {}

    /// Shows a position between 0 and `maximum`, of which `page` is in view at a time.
    void show(double position, double maximum, double page);

protected:
    void build() override;

private:
    /// Adds a part centred on the bar with its top at `top`, whatever its pivot and rotation.
    void place(const std::shared_ptr<DisplayObject>& part, double top);
    void onTouch(DisplayObject* sender, const Touch& touch);
    void ask(double position);

    const Skin _skin;
    const double _length;
    double _trackTop = 0;
    double _trackLength = 0;
    double _position = 0;
    double _maximum = 0;
    double _page = 0;
    std::optional<double> _grip; ///< How far below the thumb's top the finger holds it.
};

} // namespace pelmora
