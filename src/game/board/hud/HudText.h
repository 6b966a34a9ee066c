#pragma once

#include "display/Color.h"
#include "display/Sprite.h"

namespace pelmora {

class TextField;

/// One line in the game's font that stays centred, and within its width, when its text changes.
class HudText : public Sprite {
public:
    static constexpr Color BROWN = 0x592801;

    /// In design pixels.
    struct Style {
        double size;
        Color color = WHITE;
        double maxWidth = -1;
    };

    /// `topCenter` is in design pixels.
    HudText(const std::string& text, Point topCenter, Style style);

    void setText(const std::string& text);

private:
    void show(const std::string& text);

    const Style _style;
    std::shared_ptr<TextField> _field;
};

} // namespace pelmora
