/*
 * Shows a text as a front field with an optional copy behind it as its shadow, and passes changes
 * of text, font and size on to both. The sprite works in one of two modes: a single-line text is
 * squeezed as a whole by its scale to stay within a maximum width, while a wrapped text gets a box
 * and is never squeezed that way. Once wrapping is on, it stays on. Alignment differs too: a
 * wrapped text is placed by its measured glyphs, a plain one by the sprite's pivot. Sizes from
 * callers pass through `adapted()`, which scales them only if `isAdaptable` is set.
 */
#include "framework/text/SmartTextField.h"

#include "base/Diagnostics.h"
#include "framework/device/DeviceAdapt.h"
#include "framework/display/Transform.h"
#include "framework/util/MMath.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pelmora {

namespace {

constexpr double SMALL_SET_LEADING = -36;
constexpr double FIRST_BOX_SIDE = 100;
constexpr double LOWEST_PROPORTION = 0.4;

} // namespace

SmartTextField::SmartTextField(std::string text, TextFormat format, std::optional<TextOptions> options)
    : _front(make<TextField>(0, 0, std::move(text), std::move(format), options.value_or(TextOptions{}))),
      _isWordWrap(options && options->wordWrap) {}

void SmartTextField::build() {
    Sprite::build();
    if (isCompensatingBadScaleFactor) {
        setLeading(DeviceAdapt::scaleFactor() == 4 ? 0 : SMALL_SET_LEADING);
    }
    _front->setTouchable(false);
    // The field was made with a size of 0 by 0, so its box has to come from the text.
    _front->editOptions().autoSize = AutoSize::Both;
    if (_isWordWrap) {
        // A wrapped text needs some box to break its lines in; this one serves until
        // `applyWordWrap()` or `size()` sets another.
        wrap(*_front, adaptSize(FIRST_BOX_SIDE), adaptSize(FIRST_BOX_SIDE));
    } else {
        // The pivot follows the format's alignment, so x stands for the left, middle or right of
        // the line.
        _front->alignPivot(_front->format().horizontalAlign, VAlign::Top);
    }
    addChild(_front);
}

SmartTextField& SmartTextField::applyShadow(Color color, double opacity, int offsetX, int offsetY) {
    _backOffset = {static_cast<double>(offsetX), static_cast<double>(offsetY)};
    // A second call restyles the existing shadow instead of adding another.
    if (!_back) {
        const Rect box = _front->localBounds();
        _back = make<TextField>(box.width, box.height, text(), _front->format(), _front->options());
        _back->setTouchable(false);
        _back->setPivot(_front->pivotX(), _front->pivotY());
        // Index 0 puts the shadow behind the front field.
        addChildAt(_back, 0);
    }
    _back->editFormat().color = color;
    _back->editFormat().leading = _front->format().leading;
    _back->setAlpha(opacity);
    placeShadow();
    return *this;
}

SmartTextField& SmartTextField::applyMaxWidth(double value, std::optional<double> minProportions) {
    _maxProportionDifference = minProportions;
    setMaxWidth(value);
    return *this;
}

SmartTextField& SmartTextField::applyWordWrap(double w, double h) {
    _isWordWrap = true;
    for (TextField* field : fields()) {
        wrap(*field, adapted(w), adapted(h));
    }
    return *this;
}

SmartTextField& SmartTextField::applyTransform(const Transform& transform) {
    Transform look = transform;
    // With `isAdaptable` the position setters of this object adapt by themselves, so the transform
    // must not do it as well. The change is made on a copy, and the caller's transform stays as it
    // was.
    if (isAdaptable && look.adaptPosition) {
        look.adaptPosition = false;
        trace("LOG.R: Avoided double adapt inside SmartTextField");
    }
    Transform::set(*this, look);
    return *this;
}

SmartTextField& SmartTextField::move(int x, int y) {
    setPosition(x, y);
    return *this;
}

SmartTextField& SmartTextField::size(double w, std::optional<double> h) {
    for (TextField* field : fields()) {
        field->setWidth(adapted(w));
        if (h) {
            field->setHeight(adapted(*h));
        }
    }
    // A new box breaks the lines differently and so moves the glyphs, which the placement depends
    // on.
    if (_isWordWrap) {
        alignPrecisely();
    }
    return *this;
}

SmartTextField& SmartTextField::rotate(double degree) {
    setRotation(MMath::degToRad(degree));
    return *this;
}

void SmartTextField::setMaxWidth(double value) {
    if (_isWordWrap) {
        trace("LOG.R: vorn: do not set maxWidth when textfield is after applyWordWrap, use .size(value) instead");
        return;
    }
    // The limit is remembered, so that `setText()` can apply it again to the new text.
    _maxWidth = toInt(adapted(value));
    fitToMaxWidth();
}

void SmartTextField::setAutoScale(bool autoScale) {
    if (!_isWordWrap) {
        throw std::logic_error("This should be used only for word wrap textfield");
    }
    _wordWrapAutoScale = autoScale;
    // Zero sides keep the present box; the call is made only to put the new scaling mode into the
    // fields' options.
    applyWordWrap(0, 0);
}

void SmartTextField::setText(const std::string& text) {
    for (TextField* field : fields()) {
        field->setText(text);
    }
    // The font, size and leading setters do not do this, so after them the squeeze stays as it was
    // until the next `setText()` or `setMaxWidth()`.
    fitToMaxWidth();
}

void SmartTextField::setFont(const std::string& font) {
    for (TextField* field : fields()) {
        field->editFormat().font = font;
    }
}

void SmartTextField::setFontSize(double size) {
    for (TextField* field : fields()) {
        field->editFormat().size = size;
    }
}

void SmartTextField::setLeading(double leading) {
    for (TextField* field : fields()) {
        field->editFormat().leading = leading;
    }
}

void SmartTextField::alignPivot(HAlign horizontal, VAlign vertical) {
    if (_isWordWrap) {
        // A wrapped text is aligned by moving the front field inside the sprite, with the sprite's
        // own pivot left at 0.
        alignPrecisely(horizontal, vertical);
    } else {
        Sprite::alignPivot(horizontal, vertical);
    }
}

void SmartTextField::alignTextOnly(std::optional<HAlign> horizontal, std::optional<VAlign> vertical) {
    for (TextField* field : fields()) {
        TextFormat& format = field->editFormat();
        // An empty argument keeps the alignment the format already has.
        format.horizontalAlign = horizontal.value_or(format.horizontalAlign);
        format.verticalAlign = vertical.value_or(format.verticalAlign);
    }
}

void SmartTextField::alignPrecisely(std::optional<HAlign> horizontal, std::optional<VAlign> vertical) {
    if (!_isWordWrap) {
        trace("LOG.R: SmartTextField.alignPrecisely is intended to word-wrapped text fields, used otherwise is "
              "experimental");
    }
    setPivot(0, 0);
    alignTextOnly(horizontal, vertical);
    const HAlign across = _front->format().horizontalAlign;
    const VAlign down = _front->format().verticalAlign;
    const Rect glyphs = _front->textBounds();
    const double shareOfWidth = across == HAlign::Left ? 0 : across == HAlign::Right ? 1 : 0.5;
    const double shareOfHeight = down == VAlign::Top ? 0 : down == VAlign::Bottom ? 1 : 0.5;
    // For centred text in a box 200 wide, with glyphs 40 high that begin at y 10, this gives
    // (-100, -30). The glyphs then run from -20 to 20, with their middle on the origin. Across,
    // the box counts rather than the glyphs, as the format aligns the lines within it.
    _front->setPosition(-shareOfWidth * _front->width(), -glyphs.y - shareOfHeight * glyphs.height);
    // Only the front field was moved, so the shadow has to be brought after it.
    placeShadow();
}

double SmartTextField::adapted(double size) const {
    return isAdaptable ? adaptSize(size) : size;
}

std::vector<TextField*> SmartTextField::fields() const {
    return _back ? std::vector{_front.get(), _back.get()} : std::vector{_front.get()};
}

void SmartTextField::wrap(TextField& field, double width, double height) const {
    // Read before the options change, since a side of 0 means keeping this size.
    const Rect box = field.localBounds();
    field.setPivot(0, 0);
    field.editFormat().verticalAlign = VAlign::Top;
    // The box can be sized only while it is fixed.
    field.editOptions() = {.autoSize = AutoSize::None, .wordWrap = true, .autoScale = _wordWrapAutoScale};
    field.setWidth(width != 0 ? width : box.width);
    field.setHeight(height != 0 ? height : box.height);
    // With auto scale the box stays fixed and the text shrinks into it. Without it the height is
    // handed back to the field here, after the width that decides the line breaks has been set.
    if (!_wordWrapAutoScale) {
        field.editOptions().autoSize = AutoSize::Vertical;
    }
}

void SmartTextField::fitToMaxWidth() {
    // Below 1 means no limit, as with the initial -1.
    if (_isWordWrap || _maxWidth < 1) {
        return;
    }
    if (isScaleResetOnChange) {
        // Takes back the squeeze of the previous text, so that squeezes do not add up and a
        // shorter text can widen again.
        setScaleX(scaleY());
    }
    if (width() > _maxWidth) {
        // A text 300 wide at scale 1 under a limit of 200 gets a horizontal scale of about 0.67.
        setScaleX(scaleX() * _maxWidth / width());
    }
    if (!_maxProportionDifference) {
        return;
    }
    // A floor of exactly 0.4 is refused and one of 1 is accepted; a refused floor leaves the text
    // squeezed in width only.
    if (const double floor = *_maxProportionDifference; floor <= LOWEST_PROPORTION || floor > 1) {
        trace(fmt::format("LOG.R: wrong maxProportionDifference in SmartTextField: {} inside {}", formatReal(floor),
                          text()));
    } else if (scaleX() < floor * scaleY()) {
        // Lowers the height until the ratio is back at the floor: with 0.67 across and a floor of
        // 0.8, the vertical scale becomes about 0.83. The width is untouched, so the limit still
        // holds.
        setScaleY(scaleX() / floor);
    }
}

void SmartTextField::placeShadow() {
    if (_back) {
        // The offset is kept in design pixels and adapted here whatever `isAdaptable` says.
        _back->setPosition(_front->position() + adaptSize(_backOffset));
    }
}

} // namespace pelmora
