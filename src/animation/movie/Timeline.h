#pragma once

#include "animation/mold/MovieMold.h"
#include "animation/movie/Layer.h"
#include "display/Sprite.h"
#include "display/clock/Animatable.h"

#include <variant>

namespace pelmora {

/// A frame number or a label.
using MoviePosition = std::variant<int, double, std::string_view>;

/// The playhead of movies and sample movies: it counts frames, draws layers and passes labels.
///
/// A new one is playing, in a loop, but moves only while a clock holds it. Leaving the stage takes it off every clock.
class Timeline : public Sprite, public Animatable {
public:
    static constexpr std::string_view FIRST_FRAME = MovieMold::FIRST_FRAME;
    static constexpr std::string_view LAST_FRAME = MovieMold::LAST_FRAME;
    static constexpr int NO_FRAME = -1;

    [[nodiscard]] int frame() const { return _frame; }
    [[nodiscard]] int numFrames() const { return _numFrames; }
    [[nodiscard]] bool isPlaying() const { return _state == State::Playing; }

    /// The first frame with the label, or `NO_FRAME`.
    [[nodiscard]] int getFrameForLabel(std::string_view label) const;
    [[nodiscard]] bool hasLabel(std::string_view label) const { return getFrameForLabel(label) != NO_FRAME; }

    /// The stop frame stays, so a movie that stands on it does not move: `goTo(0).playOnce()` plays it again.
    Timeline& play();

    /// Stops the nested movies too, and sends no event.
    Timeline& stop();
    Timeline& playChildrenOnly();

    /// Plays without a stop frame.
    Timeline& loop();
    Timeline& stopAt(const MoviePosition& position);
    Timeline& playTo(const MoviePosition& position) { return stopAt(position).play(); }
    Timeline& playOnce();

    /// Draws the frame at once and sends its labels; it neither starts nor stops the movie.
    Timeline& goTo(const MoviePosition& position);

    void advanceTime(double dt) override;

    /// Reaches the displays of all layers.
    void setTouchable(bool touchable) override;

    /// For a layer that begins to show this: starts from frame 0 and stays there for the current tick.
    void addedToLayer();

protected:
    Timeline(std::shared_ptr<const MovieMold> src, double frameRate);

    [[nodiscard]] const MovieMold& mold() const { return *_src; }
    [[nodiscard]] const std::vector<Layer>& layers() const { return _layers; }
    [[nodiscard]] bool isDisposed() const { return _isDisposed; }

    /// A flipbook has only the first layer.
    void addLayers(const std::function<Layer(const LayerMold&)>& createLayer, bool flipbook);

    /// Keeps the place in the timeline.
    void setFrameRate(double frameRate);

    /// Ends the current dispatch and advance, and all later ones.
    void markDisposed();

    virtual void onLabelPassed(const std::string& label) = 0;
    virtual void onComplete() = 0;
    virtual void advanceLayers(double dt);

    void setOnStage(bool isOnStage) override;

private:
    enum class State { Stopped, PlayingChildrenOnly, Playing };

    [[nodiscard]] double duration() const { return _numFrames / _frameRate; }
    [[nodiscard]] int frameAt(double time) const;
    [[nodiscard]] int extractFrame(const MoviePosition& position) const;
    void advancePlayhead(double dt);
    void updateFrame(int newFrame, double dt);
    void changeFrame(int newFrame, double dt);
    void passLabels(int firstFrame, int count);

    const std::shared_ptr<const MovieMold> _src;
    std::vector<Layer> _layers;
    double _frameRate;
    double _playTime = 0;
    int _numFrames = 0;
    int _frame = NO_FRAME;
    int _stopFrame = NO_FRAME;
    int _pendingFrame = NO_FRAME; // Where a label handler has asked to jump.
    State _state = State::Playing;
    bool _isUpdatingFrame = false;
    bool _skipAdvanceTime = false;
    bool _isDisposed = false;
};

} // namespace pelmora
