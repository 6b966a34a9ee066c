#pragma once

#include "display/DisplayObject.h"

#include <functional>
#include <vector>

namespace pelmora {

class Animatable;
class Image;
struct KeyframeMold;
struct LayerMold;

/// Places an object as a keyframe says: transform, alpha, pivot and visibility.
void applyKeyframe(DisplayObject& object, const KeyframeMold& keyframe);

/// Colours an image by a keyframe's multipliers and offsets, or else by its tint.
void applyKeyframeColor(Image& image, const KeyframeMold& keyframe);

/// One layer of a playing movie. It has a display for each run of keyframes with one `ref`, and shows one at a time.
class Layer {
public:
    /// Makes what a keyframe with a `ref` shows.
    using DisplayMaker = std::function<std::shared_ptr<DisplayObject>(const KeyframeMold&)>;

    /// Adds all the layer's displays to the movie. The mold must outlive the layer.
    Layer(Sprite& movie, const LayerMold& src, const DisplayMaker& makeDisplay, bool flipbook);

    // A move keeps `_current` valid; a copy would not.
    Layer(Layer&&) = default;

    void drawFrame(int frame);

    /// The next draw searches from the first keyframe.
    void movieLooped();

    /// Advances the current display, if that is a movie.
    void advanceTime(double dt) const;

    /// Adds the current display, unless its keyframe is empty.
    void expandBounds(const Matrix& movieToTarget, Rect& bounds) const;
    void setTouchable(bool touchable) const;

private:
    struct Run {
        std::size_t firstKeyframe;
        std::shared_ptr<DisplayObject> display;
        Animatable* animatable;
    };

    void chooseDisplay();
    void tweenDisplay(const KeyframeMold& from, const KeyframeMold& to, int frame) const;

    const LayerMold* _src;
    int _numFrames;
    std::vector<Run> _runs; // None for a layer that never shows anything.
    const Run* _current = nullptr;
    std::size_t _keyframeIdx = 0;
    bool _needsKeyframeUpdate = false;
};

} // namespace pelmora
