#pragma once

#include "display/Sprite.h"
#include "display/text/TextField.h"

namespace pelmora {

struct Transform;

/// A text, with a shadow on request, that keeps within a width or wraps in a box, and can align its very glyphs.
class SmartTextField : public Sprite {
public:
    /// Whether a new field corrects its format's line spacing for the scale factor.
    static inline bool isCompensatingBadScaleFactor = true;

    SmartTextField(std::string text, TextFormat format, std::optional<TextOptions> options = std::nullopt);

    /// The offset is in design pixels.
    SmartTextField& applyShadow(Color color = BLACK, double opacity = 0.3, int offsetX = 0, int offsetY = 6);

    /// With `minProportions` (above 0.4, at most 1) a text that would be squeezed further than that shrinks instead.
    SmartTextField& applyMaxWidth(double value, std::optional<double> minProportions = std::nullopt);

    /// A side of 0 stays as it is.
    SmartTextField& applyWordWrap(double w, double h);
    SmartTextField& applyTransform(const Transform& transform);
    SmartTextField& move(int x, int y);
    SmartTextField& size(double w, std::optional<double> h = std::nullopt);
    SmartTextField& rotate(double degree);
    void setRotationDeg(double degree) { rotate(degree); }

    void setMaxWidth(double value);

    /// Whether wrapped text shrinks to fit its box, or the box grows downward. Throws unless the text wraps.
    void setAutoScale(bool autoScale);

    [[nodiscard]] const std::string& text() const { return _front->text(); }
    void setText(const std::string& text);
    [[nodiscard]] const std::string& font() const { return _front->format().font; }
    void setFont(const std::string& font);
    void setFontSize(double size);
    void setLeading(double leading);

    /// The shadow keeps its own.
    [[nodiscard]] Color color() const { return _front->format().color; }
    void setColor(Color color) { _front->editFormat().color = color; }

    [[nodiscard]] TextField& front() const { return *_front; }

    void alignPivot(HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center) override;

    /// Aligns the lines inside the fields, and moves nothing.
    void alignTextOnly(std::optional<HAlign> horizontal = HAlign::Center,
                       std::optional<VAlign> vertical = VAlign::Center);

    /// Puts the top, middle or bottom of the visible glyphs on the origin.
    void alignPrecisely(std::optional<HAlign> horizontal = std::nullopt, std::optional<VAlign> vertical = std::nullopt);

    void setX(double x) override { Sprite::setX(adapted(x)); }
    void setY(double y) override { Sprite::setY(adapted(y)); }
    void setWidth(double width) override { Sprite::setWidth(adapted(width)); }
    void setHeight(double height) override { Sprite::setHeight(adapted(height)); }

    /// Whether positions and sizes handed to this object are design pixels rather than stage units.
    bool isAdaptable = false;

    /// Whether the width limit starts from equal scales.
    bool isScaleResetOnChange = true;

protected:
    void build() override;

private:
    [[nodiscard]] double adapted(double size) const;
    [[nodiscard]] std::vector<TextField*> fields() const;
    void wrap(TextField& field, double width, double height) const;
    void fitToMaxWidth();
    void placeShadow();

    std::shared_ptr<TextField> _front;
    std::shared_ptr<TextField> _back;
    Point _backOffset;
    int _maxWidth = -1;
    std::optional<double> _maxProportionDifference;
    bool _isWordWrap;
    bool _wordWrapAutoScale = true;
};

} // namespace pelmora
