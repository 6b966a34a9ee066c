#pragma once

#include "display/Mesh.h"

#include <vector>

namespace pelmora {

class BitmapFont;

struct TextFormat {
    /// The unit of `leading`: this many make a line height, however finely the font's glyphs were rendered.
    static constexpr double LEADING_PER_LINE = 70;

    std::string font = "Verdana"; ///< A name registered with the display.
    double size = 12;
    Color color = BLACK;
    HAlign horizontalAlign = HAlign::Center;
    VAlign verticalAlign = VAlign::Center;
    double leading = 0; ///< Extra space between lines; may be negative.
};

/// The directions in which a text field takes the size of its text.
enum class AutoSize { None, Horizontal, Vertical, Both };

struct TextOptions {
    AutoSize autoSize = AutoSize::None;
    bool wordWrap = true;   ///< Only where the width is fixed.
    bool autoScale = false; ///< Shrinks the text until it fits a box of fixed size.
};

/// A text in a bitmap font, laid out in a box that starts at the local origin.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, TextFormat format = {}, TextOptions options = {});

    [[nodiscard]] const std::string& text() const { return _text; }
    virtual void setText(std::string text);

    [[nodiscard]] const TextFormat& format() const { return _format; }
    [[nodiscard]] const TextOptions& options() const { return _options; }

    /// To change a setting: `field->editFormat().color = WHITE;`. Do not keep the reference.
    TextFormat& editFormat();
    TextOptions& editOptions();

    /// Resize the box where its size is fixed, and scale the text where it is not.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The rectangle around the glyphs, in local coordinates.
    [[nodiscard]] Rect textBounds() const { return layout().ink; }

    [[nodiscard]] Rect boundsUnder(const Matrix& toTarget) const override { return toTarget.apply(layout().box); }
    void render(Painter& painter) const override;

private:
    struct Layout {
        std::shared_ptr<const BitmapFont> font;
        std::vector<MeshQuad> quads;
        Rect box;
        Rect ink;
    };

    [[nodiscard]] bool sizesWidth() const;
    [[nodiscard]] bool sizesHeight() const;
    [[nodiscard]] const Layout& layout() const;
    [[nodiscard]] Layout compose() const;

    double _boxWidth;
    double _boxHeight;
    std::string _text;
    TextFormat _format;
    TextOptions _options;
    mutable std::optional<Layout> _layout; ///< Made when first needed: a counter that nobody sees costs nothing.
};

} // namespace pelmora
