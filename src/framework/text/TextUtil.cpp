/*
 * Builds text objects from a font, size and colour, and holds small helpers for shortening,
 * checking and formatting strings. Single fields come out of `createField()`, which squeezes,
 * aligns and places them. Blocks of several lines come out of `createBlock()`, which works out the
 * rows and leaves the making of each line to a callback. Positions, limits and spacings are given
 * in design pixels and adapted on the way, so callers should not adapt them beforehand. Line
 * spacing is chosen by the device's scale factor, with values for 2 and 4 only.
 */
#include "framework/text/TextUtil.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "display/Display.h"
#include "display/text/BitmapFont.h"
#include "framework/device/DeviceAdapt.h"
#include "framework/text/SmartTextField.h"
#include "framework/text/VornTextField.h"

#include <fmt/format.h>

namespace pelmora::TextUtil {

namespace {

/// Line spacing differs between the asset sets, because the font's line height does not shrink with its glyphs.
struct Leading {
    double atFactor2;
    double atFactor4;

    // Empty for a scale factor other than 2 and 4, which tells the caller to leave the leading it
    // has.
    [[nodiscard]] std::optional<double> current() const {
        switch (DeviceAdapt::scaleFactor()) {
        case 2:
            return atFactor2;
        case 4:
            return atFactor4;
        default:
            return std::nullopt;
        }
    }
};

constexpr Leading TIGHT_LEADING{-40, -10};
constexpr Leading SMART_LEADING{-26, 10};

Leading parseLeading(std::string_view text) {
    // The default is recognised by its text and never parsed. Other input has the form `-30:5`,
    // which means -30 at factor 2 and 5 at factor 4.
    if (text == DEFAULT_LEADING) {
        return TIGHT_LEADING;
    }
    auto parts = split(text, ":");
    // Makes sure that `parts[1]` exists when the text has no colon, and drops whatever follows a
    // second one.
    parts.resize(2);
    return {static_cast<double>(parseInt(parts[0])), static_cast<double>(parseInt(parts[1]))};
}

TextFormat formatOf(std::string_view font, double size, Color color, HAlign align = HAlign::Center) {
    return {.font = std::string(font), .size = size, .color = color, .horizontalAlign = align};
}

Point wholePoint(double x, double y) {
    return {static_cast<double>(toInt(x)), static_cast<double>(toInt(y))};
}

// Narrows only the horizontal scale and never widens. An object 400 wide at scale 1, under a limit
// that adapts to 300, gets 0.75.
void squeeze(DisplayObject& object, double maxWidth) {
    if (maxWidth != NO_LIMIT && object.width() > adaptSize(maxWidth)) {
        object.setScaleX(adaptSize(maxWidth) / object.width());
    }
}

std::shared_ptr<TextField> createField(Point pos, std::string txt, TextFormat format, HAlign alignHor,
                                       double maxWidth) {
    auto field = make<TextField>(0, 0, std::move(txt), std::move(format), TextOptions{.autoSize = AutoSize::Both});
    field->setTouchable(false);
    squeeze(*field, maxWidth);
    // The pivot sits on the top edge, so `pos` names the top left, top middle or top right of the
    // text, depending on `alignHor`.
    field->alignPivot(alignHor, VAlign::Top);
    field->setPosition(adaptSize(pos));
    return field;
}

/// Calls `addLine(block, line, top)` for each line of a block that is centred on y = 0.
template <class AddLine>
std::shared_ptr<Sprite> createBlock(std::string_view txt, double size, double rowSpacing, double maxWidth,
                                    AddLine addLine) {
    // Windows line ends are unified first, or a carriage return would stay at the end of each
    // line.
    const auto lines = split(replaceAll(txt, "\r\n", "\n"), "\n");
    const double pitch = adaptSize(size + rowSpacing);
    // There is one gap fewer than there are lines, hence the spacing taken off. Without adapting,
    // 3 lines of size 40 with spacing 10 have a pitch of 50 and a height of 140, so the tops lie
    // at -70, -20 and 30.
    double top = -toInt(static_cast<double>(lines.size()) * pitch - adaptSize(rowSpacing)) / 2.0;
    auto block = make<Sprite>();
    for (const std::string& line : lines) {
        addLine(*block, line, top);
        top += pitch;
    }
    // The block is squeezed as a whole, so that long and short lines keep the same letter width.
    squeeze(*block, maxWidth);
    return block;
}

void addCentredLine(Sprite& block, const std::string& line, std::string_view font, double size, Color color,
                    double top) {
    const auto field = block.addChild(createTxt({}, line, font, size, color));
    // Centres the measured text rather than the field's box.
    field->setPosition(-field->textBounds().center().x, top);
}

} // namespace

std::shared_ptr<TextField> createTxt(std::optional<Point> pos, std::string txt, std::string_view txtType, double size,
                                     Color color, HAlign alignHor, double maxWidth) {
    return createField(pos.value_or(Point{}), std::move(txt), formatOf(txtType, size, color), alignHor, maxWidth);
}

std::shared_ptr<TextField> createTxtNew(double posX, double posY, std::string txt, std::string_view txtType,
                                        double textSize, HAlign alignHor, double maxWidth, Color color,
                                        std::string_view textLeading) {
    TextFormat format = formatOf(txtType, textSize, color);
    // Only this font gets a leading from `textLeading`; for others the argument has no effect.
    if (txtType == REQUENA_PRO) {
        format.leading = parseLeading(textLeading).current().value_or(format.leading);
    }
    return createField(wholePoint(posX, posY), std::move(txt), std::move(format), alignHor, maxWidth);
}

std::shared_ptr<TextField> createTxtCentred(std::optional<Point> pos, std::string txt, std::string_view txtType,
                                            double size, Color color) {
    auto field = createTxt(pos, std::move(txt), txtType, size, color);
    // Without a position the field is not shifted, and centring is left to the caller.
    if (pos) {
        field->setX(field->x() - field->width() / 2);
    }
    return field;
}

std::shared_ptr<Sprite> getTextSprite(std::string_view txt, std::string_view txtType, double size, Color color,
                                      double rowSpacing, double maxWidth) {
    return createBlock(txt, size, rowSpacing, maxWidth, [&](Sprite& block, const std::string& line, double top) {
        addCentredLine(block, line, txtType, size, color, top);
    });
}

std::shared_ptr<Sprite> getDoubleTextSprite(std::string_view txt, std::string_view txtType, double size, Color oneColor,
                                            Color backColor, double rowSpacing, double textsSpacing, double maxWidth) {
    return createBlock(txt, size, rowSpacing, maxWidth, [&](Sprite& block, const std::string& line, double top) {
        // The back copy goes in first, to lie under the front one, and `textsSpacing` moves it
        // down. Lines are added pair by pair, so the back copy of a later line lies above the
        // front copy of an earlier one if they overlap.
        addCentredLine(block, line, txtType, size, backColor, top + adaptSize(textsSpacing));
        addCentredLine(block, line, txtType, size, oneColor, top);
    });
}

std::shared_ptr<Sprite> getTextSpriteNew(std::string_view txt, std::string_view txtType, double size, Color color,
                                         double rowSpacing, HAlign alignX, std::string_view textLeading) {
    return createBlock(txt, size, rowSpacing, NO_LIMIT, [&](Sprite& block, const std::string& line, double top) {
        // Lines are aligned by their pivots at x 0, not centred by their glyphs as in
        // `getTextSprite()`.
        block.addChild(createTxtNew(0, 0, line, txtType, size, alignX, NO_LIMIT, color, textLeading))->setY(top);
    });
}

std::shared_ptr<TextFieldWithShadow> createTextWithShadow(double posX, double posY, const std::string& txt,
                                                          std::string_view txtType, double size, HAlign alignHor,
                                                          Color color1, Color color2, double offsetX, double offsetY,
                                                          double alpha1, double alpha2, double maxWidth) {
    // Each layer needs a field of its own. Both start in `color1` at the same place, and
    // `setShadowStyle()` then recolours and shifts the back one. The position lies in these
    // fields, not in the sprite that is returned.
    const auto createCopy = [&] {
        return createTxt(wholePoint(posX, posY), txt, txtType, size, color1, alignHor, maxWidth);
    };
    auto text = make<TextFieldWithShadow>(createCopy(), createCopy());
    text->frontTextField->setAlpha(alpha1);
    text->setShadowStyle(color2, alpha2, offsetX, offsetY);
    return text;
}

std::shared_ptr<SmartTextField> newText(std::string text, double size, Color color, HAlign align,
                                        std::string_view font) {
    auto field = make<SmartTextField>(std::move(text), formatOf(font, size, color, align));
    fixLeading(*field);
    return field;
}

std::shared_ptr<SmartTextField> newTextWithWordWrap(std::string text, double size, double width, double height,
                                                    Color color, HAlign align, std::string_view font) {
    auto field = newText(std::move(text), size, color, align, font);
    // Adapted here because a new field has `isAdaptable` off and takes the sides as they are.
    field->applyWordWrap(adaptSize(width), adaptSize(height));
    return field;
}

SmartTextField& fixLeading(SmartTextField& textField) {
    // Gives -26 at scale factor 2 and 10 at 4; otherwise the field keeps its leading.
    if (const auto leading = SMART_LEADING.current()) {
        textField.setLeading(*leading);
    }
    return textField;
}

std::shared_ptr<VornTextField> createVornTxt(double posX, double posY, std::string txt, std::string_view txtType,
                                             double textSize, HAlign alignHor, int maxWidth, Color color) {
    auto field = make<VornTextField>(0, 0, std::move(txt), alignHor, maxWidth);
    field->editFormat() = formatOf(txtType, textSize, color);
    field->editOptions().autoSize = AutoSize::Both;
    field->setTouchable(false);
    field->updateTextPos();
    field->setPosition(adaptSize(wholePoint(posX, posY)));
    return field;
}

void applyMaxWidth(DisplayObject& textField, int maxWidth) {
    // Undoes an earlier squeeze before measuring, so a limit of 0 or less simply removes it.
    textField.setScaleX(textField.scaleY());
    if (maxWidth > 0) {
        squeeze(textField, maxWidth);
    }
}

std::string getCutText(std::string_view txt, std::size_t letterCount) {
    const std::string kept = firstLetters(txt, letterCount);
    // The dots come on top of the kept letters: `Candies` cut to 3 becomes `Can..`, five
    // characters long. A text of exactly `letterCount` letters stays whole.
    return pelmora::letterCount(txt) > letterCount ? kept + ".." : kept;
}

std::string removePartFromString(std::string_view str, std::string_view part) {
    return replaceAll(str, part, "");
}

bool hasGlyphs(std::string_view text, std::string_view font) {
    const auto found = display().font(font);
    // An empty text passes even if the font is unknown; with any other text an unknown font gives
    // false.
    return text.empty() || (found && found->hasGlyphs(text));
}

std::string timeFormatInt(int value) {
    // 7 becomes `07` and -3 becomes `00`, while 125 keeps its three digits.
    return fmt::format("{:02}", std::max(value, 0));
}

std::string timeFormatDayInt(int value) {
    // 3 becomes `3d ` with a space at the end, so that the hours can follow directly; with no days
    // left nothing is shown.
    return value > 0 ? fmt::format("{}d ", value) : "";
}

} // namespace pelmora::TextUtil
