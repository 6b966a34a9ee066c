#pragma once

#include "display/Image.h"
#include "display/Sprite.h"

namespace pelmora {

class TextureAtlas;
class TouchButton;

/// What a button calls: nothing, a function, or `{this, &Shop::onBuy}`, which holds its receiver weakly.
/// It may take nothing, the `TouchButton*`, or the button's id.
class ButtonHandler {
public:
    ButtonHandler() = default;
    ButtonHandler(std::nullptr_t) {} // NOLINT(google-explicit-constructor)

    template <class Function>
    requires std::is_invocable_v<Function&> || std::is_invocable_v<Function&, TouchButton*> ||
        std::is_invocable_v<Function&, int>
        ButtonHandler(Function function) // NOLINT(google-explicit-constructor)
        : _call(
              [function = std::move(function)]([[maybe_unused]] TouchButton* button, [[maybe_unused]] int id) mutable {
                  if constexpr (std::is_invocable_v<Function&>) {
                      function();
                  } else if constexpr (std::is_invocable_v<Function&, TouchButton*>) {
                      function(button);
                  } else {
                      function(id);
                  }
              }) {}

    template <class Receiver, class Handler>
    ButtonHandler(Receiver* receiver, Handler handler) : ButtonHandler(weakly(receiver, std::move(handler))) {}

    explicit operator bool() const { return static_cast<bool>(_call); }
    void operator()(TouchButton& button) const;

private:
    std::function<void(TouchButton*, int)> _call;
};

/// Everything that can be tapped. It darkens under the finger and calls its handler when the finger is lifted near
/// the point where it went down. It makes no sound of its own.
class TouchButton : public Sprite {
public:
    /// The top-left corner in stage units, after which the button scales about its centre. Without one the pivot stays
    /// at the origin and the owner places the button.
    using Place = std::optional<Point>;

    /// A finger that travels this many design pixels has not tapped.
    static constexpr int MIN_DISTANCE = 100;

    /// An empty name means no such picture, and no atlas the common one.
    TouchButton(std::string backTextureName, std::string innerTextureName, Place pos, ButtonHandler touchFunction = {},
                std::shared_ptr<TextureAtlas> atlas = nullptr);

    std::shared_ptr<Image> btnBackImage;

    /// Takes the button off its parent and empties it. Disposing the parent does as well.
    void destroy();
    void dispose() override;

    /// Called once a frame, makes a held button repeat its handler, slowly at first.
    void step();

    /// Revive the button, and make it inert.
    void addListener();
    void removeListener();
    [[nodiscard]] bool isListening() const;

    /// The texts on the button, then the names of its pictures from the topmost down.
    [[nodiscard]] std::vector<std::string> labels() const;

    /// What a handler that takes a number receives.
    [[nodiscard]] virtual int buttonId() const { return -1; }

protected:
    /// For a button that draws all of itself.
    TouchButton(Place pos, ButtonHandler touchFunction, std::shared_ptr<TextureAtlas> atlas = nullptr)
        : TouchButton({}, {}, pos, std::move(touchFunction), std::move(atlas)) {}

    void build() override;

    // The steps of `build`, in order.
    virtual void onSetupLayers() {}
    virtual void createButtonBack();
    virtual void createInButtonContent();
    virtual void additionAct() {}

    virtual void onTouched(DisplayObject* sender, const Touch& touch);
    virtual void onTouchHandler();
    virtual void onButtonTouch();
    virtual void onButtonUnTouch();

    [[nodiscard]] bool isPressed() const { return _isPressed; }

    /// Adds a picture of the button's atlas that takes touches and darkens, at a place in design pixels.
    std::shared_ptr<Image> addFace(const std::string& textureName, Point at = {});

    /// Adds a display, which darkens if it is a mesh. Null adds nothing.
    void addDarkening(const std::shared_ptr<DisplayObject>& display);

    /// Adds a child in the middle of what the button holds so far.
    void addInMiddle(const std::shared_ptr<DisplayObject>& child);

    const std::shared_ptr<TextureAtlas> _atlas;
    std::vector<std::shared_ptr<Mesh>> _images; ///< Those that darken.

private:
    void release();
    void tint(Color color);

    const std::string _backTextureName;
    const std::string _innerTextureName;
    const Place _place;
    ButtonHandler _touchFunction;
    Point _startPoint;
    bool _isPressed = false;
    int _index = 0; ///< Frames of the current press.
};

} // namespace pelmora
