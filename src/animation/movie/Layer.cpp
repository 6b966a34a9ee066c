/*
 * Plays one layer of a movie. The constructor makes a display for each run of keyframes and shows
 * the first. `drawFrame` then moves the keyframe index on, switches the display if the run has
 * changed, and places it from one keyframe or between two. The index only moves forward while
 * drawing, so `movieLooped` must come before an earlier frame is drawn. `_needsKeyframeUpdate`
 * carries a change of index to the next choice of display.
 */
#include "animation/movie/Layer.h"

#include "animation/mold/MovieMold.h"
#include "animation/movie/Movie.h"
#include "display/Image.h"
#include "framework/util/MMath.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace pelmora {

namespace {

/// Blends the straight line with a quadratic curve that starts slowly, or for a negative ease ends slowly.
double applyEase(double t, double ease) {
    // At a `t` of 0.5, an ease of 1 gives 0.25, an ease of -1 gives 0.75, and an ease of 0.5 lies
    // halfway to the curve at 0.375.
    return ease < 0 ? MMath::lerp(t, 1 - (1 - t) * (1 - t), -ease) : MMath::lerp(t, t * t, ease);
}

std::int16_t offsetOf(double offset) {
    return static_cast<std::int16_t>(std::clamp(toInt(offset), -255, 255));
}

} // namespace

void applyKeyframe(DisplayObject& object, const KeyframeMold& keyframe) {
    object.setPosition(keyframe.x, keyframe.y);
    object.setScale(keyframe.scaleX, keyframe.scaleY);
    object.setSkewX(keyframe.skewX);
    object.setSkewY(keyframe.skewY);
    object.setAlpha(keyframe.alpha);
    object.setPivot(keyframe.pivotX, keyframe.pivotY);
    object.setVisible(keyframe.visible);
}

void applyKeyframeColor(Image& image, const KeyframeMold& keyframe) {
    // An image that already has a colour keeps it, and the keyframe's colours are ignored.
    if (image.color() != WHITE) {
        return;
    }
    // The offsets count only when some multiplier differs from 1; otherwise the tint alone
    // decides.
    if (const auto color = keyframe.multipliedColor()) {
        image.setColor(*color);
        image.setColorOffset(
            {offsetOf(keyframe.redOffset), offsetOf(keyframe.greenOffset), offsetOf(keyframe.blueOffset)});
    } else {
        image.setColor(keyframe.tint());
    }
}

Layer::Layer(Sprite& movie, const LayerMold& src, const DisplayMaker& makeDisplay, bool flipbook)
    : _src(&src), _numFrames(src.frames()) {
    const auto& keyframes = src.keyframes;
    // `drawFrame` takes the size less one and `expandBounds` indexes without a test, so both rely
    // on at least one keyframe.
    if (keyframes.empty()) {
        throw std::runtime_error(fmt::format("Vorn: no keyframes at {} movie at layer {}", movie.name(), src.name));
    }
    // A layer that never shows anything still gets a named child, which holds its place in the
    // order. It has no runs, and `_current` stays null, which the other methods test for.
    if (!flipbook && std::ranges::all_of(keyframes, &KeyframeMold::isEmpty)) {
        movie.addChild(make<Sprite>())->setName(src.name);
        return;
    }
    for (std::size_t index = 0; index < keyframes.size(); ++index) {
        const KeyframeMold& keyframe = keyframes[index];
        // Refs a, a, b, a make runs that start at 0, 2 and 3: a ref that returns gets a display of
        // its own. Empty keyframes in a row share one plain sprite.
        if (index == 0 || keyframe.ref != keyframes[index - 1].ref) {
            auto display = movie.addChild(keyframe.isEmpty() ? make<Sprite>() : makeDisplay(keyframe));
            display->setVisible(false);
            auto* animatable = keyframe.isEmpty() ? nullptr : dynamic_cast<Animatable*>(display.get());
            _runs.push_back({index, std::move(display), animatable});
        }
    }
    // Taken only after the loop, because a growing vector would move the runs and leave the
    // pointer dangling.
    _current = &_runs.front();
    _current->display->setVisible(true);
    _current->display->setName(src.name);
}

void Layer::drawFrame(int frame) {
    if (_current == nullptr) {
        return;
    }
    const auto& keyframes = _src->keyframes;
    const std::size_t last = keyframes.size() - 1;
    // A layer shorter than its movie is hidden for the remaining frames. The index may have jumped
    // over runs here, so the next draw has to choose the display again.
    if (frame >= _numFrames) {
        _current->display->setVisible(false);
        _keyframeIdx = last;
        _needsKeyframeUpdate = true;
        return;
    }
    // One draw may pass several keyframes when frames were skipped.
    while (_keyframeIdx < last && keyframes[_keyframeIdx + 1].index <= frame) {
        ++_keyframeIdx;
        _needsKeyframeUpdate = true;
    }
    if (_needsKeyframeUpdate) {
        chooseDisplay();
    }
    const KeyframeMold& keyframe = keyframes[_keyframeIdx];
    // Blending needs a next keyframe and a duration to divide by. On the keyframe's own frame the
    // blend would give the keyframe itself, so it is applied directly.
    if (_keyframeIdx < last && frame != keyframe.index && keyframe.tweened && keyframe.duration > 0) {
        tweenDisplay(keyframe, keyframes[_keyframeIdx + 1], frame);
    } else {
        applyKeyframe(*_current->display, keyframe);
    }
}

void Layer::movieLooped() {
    _keyframeIdx = 0;
    _needsKeyframeUpdate = true;
}

void Layer::advanceTime(double dt) const {
    if (_current != nullptr && _current->animatable != nullptr) {
        _current->animatable->advanceTime(dt);
    }
}

void Layer::expandBounds(const Matrix& movieToTarget, Rect& bounds) const {
    // A layer without runs has only empty keyframes, so a null `_current` is not reached.
    if (!_src->keyframes[_keyframeIdx].isEmpty()) {
        const DisplayObject& display = *_current->display;
        const Rect own = display.boundsUnder(display.matrix().then(movieToTarget));
        // The first display replaces the empty start, and later ones are united with it.
        bounds = bounds.isEmpty() ? own : bounds.united(own);
    }
}

// Covers the hidden displays too, so the setting still holds after a change of run.
void Layer::setTouchable(bool touchable) const {
    for (const Run& run : _runs) {
        run.display->setTouchable(touchable);
    }
}

void Layer::chooseDisplay() {
    _needsKeyframeUpdate = false;
    // For runs that start at 0, 2 and 3, keyframe 2 finds the run at 3 and steps back to the one
    // at 2. The first run starts at 0, so there is one to step back to.
    const Run* next = &*std::prev(std::ranges::upper_bound(_runs, _keyframeIdx, {}, &Run::firstKeyframe));
    // Within the same run the display stays, and a nested movie in it is not told that it was
    // added again.
    if (next->display == _current->display) {
        return;
    }
    // The layer's name moves along with the visible display, so the name leads to what is on show.
    _current->display->setName({});
    _current->display->setVisible(false);
    _current = next;
    _current->display->setName(_src->name);
    if (auto* nested = dynamic_cast<Movie*>(_current->animatable)) {
        nested->addedToLayer();
    }
}

void Layer::tweenDisplay(const KeyframeMold& from, const KeyframeMold& to, int frame) const {
    // For a keyframe at 10 with a duration of 4, frame 11 gives 0.25 before easing. The cast
    // prevents a division of whole numbers.
    const double t = applyEase((static_cast<double>(frame) - from.index) / from.duration, from.ease);
    DisplayObject& display = *_current->display;
    display.setPosition(MMath::lerp(from.x, to.x, t), MMath::lerp(from.y, to.y, t));
    display.setScale(MMath::lerp(from.scaleX, to.scaleX, t), MMath::lerp(from.scaleY, to.scaleY, t));
    display.setSkewX(MMath::lerp(from.skewX, to.skewX, t));
    display.setSkewY(MMath::lerp(from.skewY, to.skewY, t));
    display.setAlpha(MMath::lerp(from.alpha, to.alpha, t));
    // Pivot and visibility are not blended; they hold until the next keyframe.
    display.setPivot(from.pivotX, from.pivotY);
    display.setVisible(from.visible);
}

} // namespace pelmora
