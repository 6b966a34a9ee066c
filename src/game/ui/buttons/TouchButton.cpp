/*
 * Turns touches on a sprite into presses, tints and handler calls. build() makes the back, starts
 * listening, adds the content and places the button, with the steps left open to subclasses. A
 * touch that begins tints the meshes in _images and marks the button pressed; its end undoes both
 * and calls the handler if the finger stayed near its starting point. While the button is pressed,
 * step() also calls the handler at intervals that shorten as the hold goes on.
 */
#include "game/ui/buttons/TouchButton.h"

#include "game/ui/Layout.h"

#include <cmath>
#include <ranges>

namespace pelmora {
namespace {

constexpr Color PRESSED_TINT = rgb(150, 150, 150);

// Hold-to-repeat, in frames.
constexpr int SLOW_REPEAT = 8;
constexpr int FAST_REPEAT = 3;
constexpr int FAST_FROM = 60;

void addOnce(std::vector<std::string>& list, const std::string& label) {
    if (!label.empty() && std::ranges::find(list, label) == list.end()) {
        list.push_back(label);
    }
}

void collectTexts(const Sprite& sprite, std::vector<std::string>& labels) {
    for (const auto& child : sprite.children()) {
        if (const auto* field = dynamic_cast<const TextField*>(child.get())) {
            addOnce(labels, field->text());
        } else if (const auto* inner = dynamic_cast<const Sprite*>(child.get())) {
            collectTexts(*inner, labels);
        }
    }
}

// Walks the children from last to first, so names of parts drawn on top come before those beneath.
// A part's own name precedes those of its children.
void collectNames(const Sprite& sprite, std::vector<std::string>& labels) {
    for (const auto& child : sprite.children() | std::views::reverse) {
        addOnce(labels, child->name());
        if (const auto* inner = dynamic_cast<const Sprite*>(child.get())) {
            collectNames(*inner, labels);
        }
    }
}

} // namespace

void ButtonHandler::operator()(TouchButton& button) const {
    // A copy runs, since the handler may destroy the button that holds it.
    if (const auto call = _call) {
        call(&button, button.buttonId());
    }
}

TouchButton::TouchButton(std::string backTextureName, std::string innerTextureName, Place pos,
                         ButtonHandler touchFunction, std::shared_ptr<TextureAtlas> atlas)
    : _atlas(std::move(atlas)),
      _backTextureName(std::move(backTextureName)),
      _innerTextureName(std::move(innerTextureName)),
      _place(pos),
      _touchFunction(std::move(touchFunction)) {}

// The back precedes the content because addInMiddle reads the button's size. Placing comes after
// both, when the size is complete, and additionAct comes last, so a scale set there does not alter
// the size used for placing.
void TouchButton::build() {
    Sprite::build();
    onSetupLayers();
    createButtonBack();
    addListener();
    createInButtonContent();
    if (_place) {
        alignPivot();
        // The given place is the top-left corner but the pivot is the centre, so half the size is
        // added: a place of (300, 500) and a size of 200 by 100 give (400, 550).
        setPosition(*_place + Point{width(), height()} * 0.5);
    }
    additionAct();
}

void TouchButton::createButtonBack() {
    if (!_backTextureName.empty()) {
        btnBackImage = addFace(_backTextureName);
    }
}

void TouchButton::createInButtonContent() {
    if (!_innerTextureName.empty()) {
        const auto inner = makeImage(_innerTextureName, _atlas);
        _images.push_back(inner);
        addInMiddle(inner);
    }
}

std::shared_ptr<Image> TouchButton::addFace(const std::string& textureName, Point at) {
    auto image = addImage(*this, textureName, at, 1, _atlas);
    image->setTouchable(true);
    _images.push_back(image);
    return image;
}

void TouchButton::addDarkening(const std::shared_ptr<DisplayObject>& display) {
    // Only a Mesh can be tinted. Another kind of display object is still added as a child but
    // keeps its colour.
    if (auto mesh = std::dynamic_pointer_cast<Mesh>(display)) {
        _images.push_back(std::move(mesh));
    }
    if (display) {
        addChild(display);
    }
}

void TouchButton::addInMiddle(const std::shared_ptr<DisplayObject>& child) {
    // Measured before the child is added, since afterwards the child could enlarge the button's
    // own bounds.
    child->setPosition((width() - child->width()) / 2, (height() - child->height()) / 2);
    addChild(child);
}

void TouchButton::destroy() {
    // Comes first, because leaving the parent may drop the last reference while this method is
    // still running.
    keepUntilFrameEnd();
    removeFromParent(true);
    removeChildren();
}

void TouchButton::dispose() {
    // Emptying the handler and the pressed state keeps a later step() from calling anything.
    _touchFunction = {};
    _isPressed = false;
    _images.clear();
    Sprite::dispose();
}

void TouchButton::step() {
    if (!_isPressed) {
        return;
    }
    ++_index;
    // The handler runs at counts 8, 16 and so on up to 56, then at 60, 63, 66. It may destroy the
    // button, so nothing follows the call.
    if (_index % (_index < FAST_FROM ? SLOW_REPEAT : FAST_REPEAT) == 0) {
        _touchFunction(*this);
    }
}

void TouchButton::addListener() {
    touchEvent.addListener(this, &TouchButton::onTouched);
}

void TouchButton::removeListener() {
    touchEvent.removeListener(this, &TouchButton::onTouched);
    if (_isPressed) {
        release(); // The end of the touch will not be heard.
    }
}

bool TouchButton::isListening() const {
    return touchEvent.hasListener(this, &TouchButton::onTouched);
}

// Texts come first, then the button's own name, then the names of its parts. Empty and repeated
// labels are dropped, so each keeps its earliest position.
std::vector<std::string> TouchButton::labels() const {
    std::vector<std::string> labels;
    collectTexts(*this, labels);
    addOnce(labels, name());
    collectNames(*this, labels);
    return labels;
}

void TouchButton::onTouched(DisplayObject* /*sender*/, const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        _startPoint = touch.global;
        onButtonTouch();
        _isPressed = true;
    } else if (_isPressed && (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled)) {
        // The press is undone before the handler runs, because the handler may destroy the button.
        // A cancelled touch ends here without a call.
        release();
        const Point travel = touch.global - _startPoint;
        if (touch.phase == TouchPhase::Ended && std::hypot(travel.x, travel.y) < adaptSize(MIN_DISTANCE)) {
            onTouchHandler();
        }
    }
}

void TouchButton::release() {
    onButtonUnTouch();
    _isPressed = false;
    // The next hold starts again at the slow pace.
    _index = 0;
}

void TouchButton::onTouchHandler() {
    _touchFunction(*this);
}

void TouchButton::onButtonTouch() {
    tint(PRESSED_TINT);
}

void TouchButton::onButtonUnTouch() {
    tint(WHITE);
}

// Replaces the colour of each registered mesh, so a mesh that had a colour of its own turns white
// after the first press.
void TouchButton::tint(Color color) {
    for (const auto& mesh : _images) {
        mesh->setColor(color);
    }
}

} // namespace pelmora
