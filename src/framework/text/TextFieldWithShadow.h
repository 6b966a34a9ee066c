#pragma once

#include "display/Sprite.h"
#include "display/text/TextField.h"

namespace pelmora {

/// A text over a fainter copy of itself. `TextUtil::createTextWithShadow` makes one.
class TextFieldWithShadow : public Sprite {
public:
    static constexpr double OFFSET_X = 0;
    static constexpr double OFFSET_Y = 6;

    TextFieldWithShadow(std::shared_ptr<TextField> back, std::shared_ptr<TextField> front)
        : backTextField(std::move(back)), frontTextField(std::move(front)) {}

    [[nodiscard]] const std::string& text() const { return frontTextField->text(); }

    /// Pivots and the squeeze to a width limit stay as they were made.
    void setText(const std::string& text);

    /// The offset is in design pixels.
    void setShadowStyle(Color color, double alpha, double offsetX = OFFSET_X, double offsetY = OFFSET_Y);

    const std::shared_ptr<TextField> backTextField;
    const std::shared_ptr<TextField> frontTextField;

protected:
    void build() override;
};

} // namespace pelmora
