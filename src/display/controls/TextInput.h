#pragma once

#include "display/Sprite.h"
#include "display/text/TextField.h"

namespace pelmora {

class Input;
class Quad;

/// One line of text that the player can type into after a tap on it. Enter, or a touch elsewhere, ends the typing.
class TextInput : public Sprite {
public:
    /// Sent after each edit by the player.
    EventSender<TextInput> changeEvent{this};

    TextInput(double width, double height, TextFormat format, std::size_t maxLetters);

    [[nodiscard]] const std::string& text() const { return _field->text(); }
    void setText(std::string text);

    [[nodiscard]] bool hasFocus() const { return _hasFocus; }

protected:
    void build() override;

private:
    void setFocus(bool hasFocus);
    void onKey(Input* input, const std::string& key);
    void edit(std::string text);

    const Rect _box;
    const std::size_t _maxLetters;
    std::shared_ptr<TextField> _field;
    std::shared_ptr<Quad> _caret;
    bool _hasFocus = false;
};

} // namespace pelmora
