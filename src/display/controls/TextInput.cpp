/*
 * Lets the player edit one line of text by passing platform input to a text field and a caret.
 * Pointer presses decide the focus; typed text and backspace build a whole new string and hand it
 * to edit, which checks focus and length before setText shows it and changeEvent goes out.
 */
#include "display/controls/TextInput.h"

#include "base/Text.h"
#include "display/Display.h"
#include "display/Image.h"
#include "platform/Input.h"
#include "platform/Platform.h"

namespace pelmora {

namespace {

constexpr double CARET_WIDTH = 2;

} // namespace

TextInput::TextInput(double width, double height, TextFormat format, std::size_t maxLetters)
    : _box{0, 0, width, height},
      _maxLetters(maxLetters),
      _field(make<TextField>(width, height, "", std::move(format), TextOptions{.wordWrap = false, .autoScale = true})) {
}

void TextInput::build() {
    Sprite::build();
    addChild(_field);
    _caret = addChild(make<Quad>(CARET_WIDTH, std::min(_field->format().size, _box.height), _field->format().color));
    _caret->alignPivot(HAlign::Left);
    setText("");
    setFocus(false);

    Input& input = *platform().input;
    input.pointerEvent.addListener(this, [this](Input*, const Pointer& pointer) {
        if (pointer.action == Pointer::Action::Down) {
            // The press may be anywhere on the display, so one that hits something else takes the
            // focus away.
            setFocus(contains(display().hitTest(pointer.position)));
        }
    });
    input.keyDownEvent.addListener(this, &TextInput::onKey);
    input.textEvent.addListener(this, [this](Input*, const std::string& typed) { edit(text() + typed); });
    removedFromStageEvent.addListener(this, [this] { setFocus(false); });
}

// Applies neither the focus check nor the letter limit, and sends no changeEvent; those belong to
// edit.
void TextInput::setText(std::string text) {
    _field->setText(std::move(text));
    const Rect ink = _field->textBounds();
    // The min keeps the caret inside the box when the text reaches its right edge.
    _caret->setPosition(std::min(ink.right(), _box.width - CARET_WIDTH), _box.center().y);
}

void TextInput::setFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    _caret->setVisible(hasFocus);
}

void TextInput::onKey(Input* /*input*/, const std::string& key) {
    if (key == "backspace" && !text().empty()) {
        edit(firstLetters(text(), letterCount(text()) - 1));
    } else if (key == "enter") {
        setFocus(false);
    }
}

void TextInput::edit(std::string text) {
    // Input that is too long is refused whole: with a limit of 10 and 8 letters present, 3 more
    // change nothing.
    if (_hasFocus && letterCount(text) <= _maxLetters) {
        setText(std::move(text));
        changeEvent.dispatch();
    }
}

} // namespace pelmora
