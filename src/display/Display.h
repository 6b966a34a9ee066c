#pragma once

#include "display/Sprite.h"
#include "display/TouchProcessor.h"
#include "display/clock/AnimationClock.h"

#include <map>

namespace pelmora {

class BitmapFont;
class Input;
struct DrawList;
struct Wheel;

/// The stage, its clocks and its touches. The host makes one after it has filled in the platform, and steps it.
class Display : public Object {
public:
    /// Sent once a frame, before the global clock advances, with the frame's length in seconds.
    EventSender<Display, double> enterFrameEvent{this};

    Display();
    ~Display() override;

    /// Where the game puts its root.
    [[nodiscard]] Stage& stage() const { return *_stage; }

    /// For what the system draws over the game: it lies above the stage and takes touches first.
    [[nodiscard]] Stage& overlay() const { return *_overlay; }

    [[nodiscard]] const std::shared_ptr<AnimationClock>& globalClock() const { return _globalClock; }
    [[nodiscard]] const std::shared_ptr<AnimationClock>& independentClock() const { return _independentClock; }

    /// While stopped there are no frame events and the global clock stands still. A display begins started.
    void start() { _isStarted = true; }
    void stop() { _isStarted = false; }
    [[nodiscard]] bool isStarted() const { return _isStarted; }

    /// Runs the call at once while the game is in the foreground, else when it next comes there.
    void whenInForeground(Callback callback);
    [[nodiscard]] bool isInForeground() const { return _isInForeground; }

    /// Chooses among the texture groups of an animation library.
    [[nodiscard]] double contentScaleFactor() const { return 1; }

    void registerFont(const std::string& name, std::shared_ptr<const BitmapFont> font);
    [[nodiscard]] std::shared_ptr<const BitmapFont> font(std::string_view name) const;

    /// The object that a touch at a point would go to.
    [[nodiscard]] DisplayObject* hitTest(Point global) const;
    TouchProcessor& touches() { return _touches; }

    /// From now on a frame that looks like the one before it is not drawn.
    void setSkipUnchangedFrames(bool skip) { _skipsUnchangedFrames = skip; }

    /// Has the next frame drawn in any case.
    void requestRedraw() { _needsRedraw = true; }

    /// For the host: one step of the game, after which all that it destroyed is freed.
    void advance(double seconds);

    /// For the host: lays out the current frame, and tells whether it has to be drawn.
    bool paint();
    [[nodiscard]] const DrawList& drawList() const { return *_drawList; }

protected:
    void build() override;

private:
    void onWheel(Input* input, const Wheel& wheel);
    void onForeground();

    std::shared_ptr<Stage> _stage = make<Stage>();
    std::shared_ptr<Stage> _overlay = make<Stage>();
    std::shared_ptr<AnimationClock> _globalClock = make<AnimationClock>();
    std::shared_ptr<AnimationClock> _independentClock = make<AnimationClock>();
    TouchProcessor _touches;
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> _fonts;
    std::vector<Callback> _waitingForForeground;
    std::unique_ptr<DrawList> _drawList;
    std::unique_ptr<DrawList> _previousDrawList;
    bool _isStarted = true;
    bool _isInForeground = true;
    bool _skipsUnchangedFrames = false;
    bool _needsRedraw = true;
};

/// The host's display. Throws when there is none.
Display& display();

/// The clock of nearly everything that moves. It stands still while the display is stopped.
AnimationClock& globalClock();

/// The clock of the tween shortcuts, which nothing stops.
AnimationClock& independentClock();

} // namespace pelmora
