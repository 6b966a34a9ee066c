/*
 * Joins input, clocks and painting around two trees, the stage and an overlay above it. Pointer
 * events go to the touch handling, which finds its target through `hitTest`; `advance` moves the
 * time on, and `paint` turns both trees into a draw list and tells whether it needs showing. The
 * free functions reach the one current display, which the constructor sets.
 */
#include "display/Display.h"

#include "base/Diagnostics.h"
#include "display/Painter.h"
#include "display/controls/ScrollContainer.h"
#include "platform/Input.h"
#include "platform/Platform.h"

#include <stdexcept>

namespace pelmora {

namespace {

Display* currentDisplay = nullptr;

} // namespace

Display& display() {
    if (currentDisplay == nullptr) {
        throw std::logic_error("no host has made a display");
    }
    return *currentDisplay;
}

AnimationClock& globalClock() {
    return *display().globalClock();
}

AnimationClock& independentClock() {
    return *display().independentClock();
}

Display::Display()
    : _touches([this](Point global) { return hitTest(global); }),
      _drawList(std::make_unique<DrawList>()),
      _previousDrawList(std::make_unique<DrawList>()) {
    currentDisplay = this;
}

Display::~Display() {
    // What goes down with the display may still ask for it.
    _stage->removeChildren();
    _overlay->removeChildren();
    _globalClock->purge();
    _independentClock->purge();
    _waitingForForeground.clear();
    releaseParked();
    currentDisplay = nullptr;
}

void Display::build() {
    Input& input = *platform().input;
    input.pointerEvent.addListener(this, [this](Input*, const Pointer& pointer) { _touches.onPointer(pointer); });
    input.wheelEvent.addListener(this, &Display::onWheel);
    input.focusLostEvent.addListener(this, [this] { _touches.cancel(); });
    input.backgroundEvent.addListener(this, [this] { _isInForeground = false; });
    input.foregroundEvent.addListener(this, &Display::onForeground);
}

void Display::whenInForeground(Callback callback) {
    if (_isInForeground) {
        callback();
    } else {
        _waitingForForeground.push_back(std::move(callback));
    }
}

void Display::onForeground() {
    // Set before the callbacks run, so that one that calls `whenInForeground` again is served at
    // once instead of being queued.
    _isInForeground = true;
    _needsRedraw = true;
    for (const Callback& callback : std::exchange(_waitingForForeground, {})) {
        guarded(callback);
    }
}

void Display::onWheel(Input* /*input*/, const Wheel& wheel) {
    // Climbs from the object hit to the nearest list around it, so a list nested in another
    // scrolls alone.
    for (DisplayObject* node = hitTest(wheel.position); node != nullptr; node = node->parent()) {
        if (auto* list = dynamic_cast<ScrollContainer*>(node)) {
            list->scrollByNotches(wheel.notches);
            return;
        }
    }
}

void Display::registerFont(const std::string& name, std::shared_ptr<const BitmapFont> font) {
    _fonts[name] = std::move(font);
}

std::shared_ptr<const BitmapFont> Display::font(std::string_view name) const {
    const auto found = _fonts.find(name);
    return found == _fonts.end() ? nullptr : found->second;
}

DisplayObject* Display::hitTest(Point global) const {
    // The overlay is asked first because it is painted last, on top. A miss in both gives the
    // stage, so the result is not null.
    DisplayObject* hit = _overlay->hitTest(global);
    hit = hit != nullptr ? hit : _stage->hitTest(global);
    return hit != nullptr ? hit : _stage.get();
}

void Display::advance(double seconds) {
    if (_isStarted) {
        guarded([this] { _touches.onFrame(); });
        guarded([&] { enterFrameEvent.dispatch(seconds); });
        _globalClock->advanceTime(seconds);
    }
    // Runs even before the start, unlike the global clock.
    _independentClock->advanceTime(seconds);
    releaseParked();
}

bool Display::paint() {
    // The list painted last time becomes the one to compare with.
    std::swap(_drawList, _previousDrawList);
    Painter painter(*_drawList, platform().graphics->surfaceWidth(), platform().graphics->surfaceHeight());
    painter.draw(*_stage);
    painter.draw(*_overlay);
    // The flag comes first so that it is cleared at every paint; the lists are compared only if
    // nothing before has settled the answer.
    return std::exchange(_needsRedraw, false) || !_skipsUnchangedFrames || *_drawList != *_previousDrawList;
}

} // namespace pelmora
