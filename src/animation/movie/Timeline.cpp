/*
 * Turns elapsed time into a frame, draws it in the layers and reports the labels passed.
 * advanceTime goes through advancePlayhead, which wraps the time and tests the stop frame, while
 * goTo leads straight to updateFrame. Both meet there, where one frame change runs at a time and a
 * jump from a label handler waits in _pendingFrame. Further down, a dt above 0 means playing and 0
 * means a jump. addLayers has to come first, as it sets the number of frames.
 */
#include "animation/movie/Timeline.h"

#include "base/Numbers.h"
#include "display/clock/DelayedCall.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace pelmora {

Timeline::Timeline(std::shared_ptr<const MovieMold> src, double frameRate)
    : _src(std::move(src)), _frameRate(frameRate) {
    setName(_src->id);
}

void Timeline::addLayers(const std::function<Layer(const LayerMold&)>& createLayer, bool flipbook) {
    const std::span<const LayerMold> molds(_src->layers.data(), flipbook ? 1 : _src->layers.size());
    _layers.reserve(molds.size());
    for (const LayerMold& layer : molds) {
        _layers.push_back(createLayer(layer));
        _numFrames = std::max(_numFrames, layer.frames());
    }
    // Shows frame 0 at once, so a mold whose layers have no frames fails here with out_of_range.
    updateFrame(0, 0);
}

int Timeline::getFrameForLabel(std::string_view label) const {
    const auto& labels = _src->labels;
    for (int frame = 0; frame < std::ssize(labels); ++frame) {
        if (!labels[frame].empty() && std::ranges::find(labels[frame], label) != labels[frame].end()) {
            return frame;
        }
    }
    return NO_FRAME;
}

Timeline& Timeline::play() {
    _state = _frame == _stopFrame ? State::Stopped : State::Playing;
    return *this;
}

Timeline& Timeline::stop() {
    _state = State::Stopped;
    return *this;
}

Timeline& Timeline::playChildrenOnly() {
    _state = State::PlayingChildrenOnly;
    return *this;
}

Timeline& Timeline::loop() {
    _state = State::Playing;
    _stopFrame = NO_FRAME;
    return *this;
}

Timeline& Timeline::stopAt(const MoviePosition& position) {
    _stopFrame = extractFrame(position);
    return *this;
}

Timeline& Timeline::playOnce() {
    return playTo(_numFrames - 1);
}

Timeline& Timeline::goTo(const MoviePosition& position) {
    updateFrame(extractFrame(position), 0);
    return *this;
}

void Timeline::advanceTime(double dt) {
    if (dt < 0) {
        throw std::invalid_argument(fmt::format("Invalid time [dt={}]", formatReal(dt)));
    }
    // The exchange comes first, so the skip is used up by this one call even when the movie is
    // stopped.
    if (std::exchange(_skipAdvanceTime, false) || _state == State::Stopped || _isDisposed) {
        return;
    }
    if (_state == State::Playing && _numFrames > 1) {
        advancePlayhead(dt);
        // It was playing a moment ago, so this very advance has stopped it, at the stop frame or
        // through a handler's stop().
        if (_state == State::Stopped) {
            onComplete();
        }
    }
    advanceLayers(dt);
}

void Timeline::setTouchable(bool touchable) {
    for (const Layer& layer : _layers) {
        layer.setTouchable(touchable);
    }
    Sprite::setTouchable(touchable);
}

void Timeline::addedToLayer() {
    goTo(0);
    _skipAdvanceTime = true;
}

void Timeline::setFrameRate(double frameRate) {
    // Negated so that NaN is refused too.
    if (!(frameRate > 0)) {
        throw std::invalid_argument("A frame rate must be above 0, not " + formatReal(frameRate));
    }
    // Frame 10 at 20 frames a second lies at 0.5 s; at 40 it lies at 0.25 s and is still frame 10.
    _playTime *= _frameRate / frameRate;
    _frameRate = frameRate;
}

void Timeline::markDisposed() {
    _isDisposed = true;
    leaveClocks();
}

void Timeline::advanceLayers(double dt) {
    for (const Layer& layer : _layers) {
        // Asked again for each layer, as a handler in a nested movie may dispose this one.
        if (_isDisposed) {
            return;
        }
        layer.advanceTime(dt);
    }
}

void Timeline::setOnStage(bool isOnStage) {
    if (!isOnStage) {
        leaveClocks();
    }
    Sprite::setOnStage(isOnStage);
}

// Without the tolerance a movie that runs at the game's own rate would now and then repeat a frame and skip the next.
int Timeline::frameAt(double time) const {
    return toInt((time + TIME_TOLERANCE) * _frameRate);
}

int Timeline::extractFrame(const MoviePosition& position) const {
    if (const auto* label = std::get_if<std::string_view>(&position)) {
        const int frame = getFrameForLabel(*label);
        if (frame == NO_FRAME) {
            throw std::invalid_argument(fmt::format("No such label '{}'", *label));
        }
        return frame;
    }
    if (const auto* real = std::get_if<double>(&position)) {
        if (toInt(*real) != *real) {
            throw std::invalid_argument("Movie position must be an int frame or String label");
        }
        return toInt(*real);
    }
    return std::get<int>(position);
}

void Timeline::advancePlayhead(double dt) {
    _playTime += dt;
    // Taken before the wrap, so it may lie past the end. With 10 frames at 10 a second, 0.3 s from
    // the start of frame 8 reaches 11, shown as frame 1. A stop frame of 0 is 10 - 8 + 0 = 2 steps
    // away, so those 3 steps stop there instead.
    const int reached = frameAt(_playTime);
    if (reached >= _numFrames) {
        // A time just short of the end already counts as past it. Without the tolerance inside
        // fmod it would stay near the end and the last frame would show again.
        _playTime = std::max(0.0, std::fmod(_playTime + TIME_TOLERANCE, duration()) - TIME_TOLERANCE);
    }
    int newFrame = std::clamp(frameAt(_playTime), 0, _numFrames - 1);
    if (_stopFrame != NO_FRAME) {
        const int distance = _frame <= _stopFrame ? _stopFrame - _frame : _numFrames - _frame + _stopFrame;
        if (reached - _frame >= distance) {
            // Set before the labels go out, so a handler that calls loop() keeps the movie going
            // and no end is reported.
            _state = State::Stopped;
            newFrame = _stopFrame;
        }
    }
    try {
        updateFrame(newFrame, dt);
    } catch (...) {
        // A label handler has failed on the last step. The next advance stops here again, and reports the end.
        if (_state == State::Stopped && _frame == _stopFrame) {
            _state = State::Playing;
            // From the start of the stop frame the distance is 0. The next advance therefore stops
            // at once, and unless its dt spans the whole movie it sends no label twice.
            _playTime = _frame / _frameRate;
        }
        throw;
    }
}

void Timeline::updateFrame(int newFrame, double dt) {
    // Checked before queueing, so a bad jump throws inside the handler that asked for it.
    if (newFrame < 0 || newFrame >= _numFrames) {
        throw std::out_of_range(fmt::format("Invalid frame [frame={} validRange=0-{}]", newFrame, _numFrames - 1));
    }
    if (_isUpdatingFrame) {
        _pendingFrame = newFrame;
        return;
    }
    // Also when a label handler throws, so that the movie plays on.
    struct Update {
        bool& isUnderWay;
        ~Update() { isUnderWay = false; }
    };
    _isUpdatingFrame = true;
    const Update update{_isUpdatingFrame};
    while (newFrame != NO_FRAME && !_isDisposed) {
        _pendingFrame = NO_FRAME;
        // The first round alone gets dt; a queued jump is then treated like a goTo.
        changeFrame(newFrame, std::exchange(dt, 0));
        newFrame = _pendingFrame;
    }
}

void Timeline::changeFrame(int newFrame, double dt) {
    const int previous = _frame;
    // The first test catches a step of a full round or more, which may end on a later frame. The
    // second also holds for a jump backwards.
    const bool wrapped = dt >= duration() || newFrame < previous;
    if (newFrame != previous) {
        for (Layer& layer : _layers) {
            if (wrapped) {
                layer.movieLooped();
            }
            layer.drawFrame(newFrame);
        }
    }
    _frame = newFrame;
    if (dt > 0) {
        // From frame 8 to 1 of 10 this starts at 9 and counts 1 - 8 + 10 = 3, which passLabels
        // folds into frames 9, 0 and 1.
        passLabels(previous + 1, newFrame - previous + (wrapped ? _numFrames : 0));
    } else {
        // A jump sends the labels of its target and none of those in between.
        _playTime = newFrame / _frameRate;
        passLabels(newFrame, 1);
    }
}

void Timeline::passLabels(int firstFrame, int count) {
    for (int frame = firstFrame; frame < firstFrame + count; ++frame) {
        for (const std::string& label : _src->labels.at(frame % _numFrames)) {
            if (_pendingFrame != NO_FRAME || _isDisposed) {
                return;
            }
            onLabelPassed(label);
        }
    }
}

} // namespace pelmora
