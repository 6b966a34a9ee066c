/*
 * Turns touches into requests for a scroll position, and draws the position it is told. The two
 * are separate: a touch only sends a wish through changeEvent, and the thumb moves when the owner
 * answers with show. Positions run from 0 to the maximum, which maps onto the track length that
 * the thumb leaves free.
 */
#include "display/controls/ScrollBar.h"

namespace pelmora {

namespace {

constexpr double STEPS_PER_PAGE = 4;

} // namespace

void ScrollBar::build() {
    Sprite::build();
    _trackTop = _skin.decrementButton ? _skin.decrementButton->height() : 0;
    _trackLength = _length - _trackTop - (_skin.incrementButton ? _skin.incrementButton->height() : 0);
    _skin.track->setHeight(_trackLength);
    place(_skin.track, _trackTop);
    place(_skin.decrementButton, 0);
    place(_skin.incrementButton, _trackTop + _trackLength);
    show(0, 0, 0);
    touchEvent.addListener(this, &ScrollBar::onTouch);
}

void ScrollBar::place(const std::shared_ptr<DisplayObject>& part, double top) {
    if (part) {
        const Rect box = addChild(part)->bounds();
        part->setPosition(part->x() - box.center().x, part->y() - box.y + top);
        part->setTouchable(true);
    }
}

void ScrollBar::show(double position, double maximum, double page) {
    _position = std::clamp(position, 0.0, maximum);
    _maximum = maximum;
    _page = page;
    const double share = maximum > 0 ? page / (page + maximum) : 1;
    // With a track of 200, a page of 100 and a maximum of 300, the share is 0.25 and the thumb 50
    // long; position 150 puts its top 150 * 150 / 300 = 75 below the track's top.
    const double thumbLength = std::min(std::max(_trackLength * share, _skin.minThumbLength), _trackLength);
    _skin.thumb->setHeight(thumbLength);
    place(_skin.thumb, _trackTop + (maximum > 0 ? (_trackLength - thumbLength) * _position / maximum : 0));
}

void ScrollBar::onTouch(DisplayObject* /*sender*/, const Touch& touch) {
    const double y = touch.locationIn(*this).y;
    const Rect thumb = _skin.thumb->bounds();
    if (touch.phase == TouchPhase::Began) {
        _grip.reset();
        const bool isOnTrack = y >= _trackTop && y < _trackTop + _trackLength;
        if (y >= thumb.y && y < thumb.bottom()) {
            _grip = y - thumb.y;
        } else {
            // Off the track, on a step button, a press moves by a quarter page.
            ask(_position + (y < thumb.y ? -1 : 1) * (isOnTrack ? _page : _page / STEPS_PER_PAGE));
        }
    } else if (touch.phase == TouchPhase::Moved && _grip && thumb.height < _trackLength) {
        // The height test above also keeps this from dividing by zero when the thumb fills the
        // track.
        ask((y - *_grip - _trackTop) / (_trackLength - thumb.height) * _maximum);
    }
}

void ScrollBar::ask(double position) {
    changeEvent.dispatch(std::clamp(position, 0.0, _maximum));
}

} // namespace pelmora
