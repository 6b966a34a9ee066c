#pragma once

#include "framework/text/TextFieldWithShadow.h"

namespace pelmora {

class SmartTextField;
class VornTextField;

/// Makes the game's texts. Positions and widths are design pixels; a size is a design size, which the font itself
/// adapts.
///
/// A field is as large as its text and takes no touches. Its position is the top of its left edge, middle or right
/// edge, by `alignHor`. A text wider than `maxWidth` is squeezed sideways.
namespace TextUtil {

constexpr std::string_view REQUENA_PRO = "RequenaPro";
constexpr double TXT_40 = 40;
constexpr double TXT_48 = 48;
constexpr double TXT_60 = 60;
constexpr double NO_LIMIT = -1;

/// Line spacing at the scale factors 2 and 4, joined by a colon. This one asks for the game's usual tight spacing.
constexpr std::string_view DEFAULT_LEADING = "-1:-1";

std::shared_ptr<TextField> createTxt(std::optional<Point> pos, std::string txt, std::string_view txtType, double size,
                                     Color color = WHITE, HAlign alignHor = HAlign::Left, double maxWidth = NO_LIMIT);

/// As `createTxt`, at whole pixels and with line spacing for the game's own font.
std::shared_ptr<TextField> createTxtNew(double posX, double posY, std::string txt, std::string_view txtType,
                                        double textSize, HAlign alignHor = HAlign::Left, double maxWidth = NO_LIMIT,
                                        Color color = BLACK, std::string_view textLeading = DEFAULT_LEADING);

/// Centred on `pos.x` by its position; the pivot stays at the top left.
std::shared_ptr<TextField> createTxtCentred(std::optional<Point> pos, std::string txt, std::string_view txtType,
                                            double size, Color color = WHITE);

/// One field for each line, the block centred on its origin.
std::shared_ptr<Sprite> getTextSprite(std::string_view txt, std::string_view txtType, double size, Color color,
                                      double rowSpacing, double maxWidth = NO_LIMIT);

/// As `getTextSprite`, each line over a copy in `backColor` that lies `textsSpacing` lower.
std::shared_ptr<Sprite> getDoubleTextSprite(std::string_view txt, std::string_view txtType, double size, Color oneColor,
                                            Color backColor, double rowSpacing, double textsSpacing,
                                            double maxWidth = NO_LIMIT);

/// As `getTextSprite`, with lines made by `createTxtNew` and aligned at x = 0.
std::shared_ptr<Sprite> getTextSpriteNew(std::string_view txt, std::string_view txtType, double size, Color color,
                                         double rowSpacing, HAlign alignX = HAlign::Center,
                                         std::string_view textLeading = DEFAULT_LEADING);

/// `color1` and `alpha1` are the text's, `color2` and `alpha2` the shadow's.
std::shared_ptr<TextFieldWithShadow>
createTextWithShadow(double posX, double posY, const std::string& txt, std::string_view txtType, double size,
                     HAlign alignHor = HAlign::Left, Color color1 = WHITE, Color color2 = BLACK,
                     double offsetX = TextFieldWithShadow::OFFSET_X, double offsetY = TextFieldWithShadow::OFFSET_Y,
                     double alpha1 = 1, double alpha2 = 0.3, double maxWidth = NO_LIMIT);

// The fields that keep fitting when their text changes.
std::shared_ptr<SmartTextField> newText(std::string text, double size, Color color = WHITE,
                                        HAlign align = HAlign::Center, std::string_view font = REQUENA_PRO);
std::shared_ptr<SmartTextField> newTextWithWordWrap(std::string text, double size, double width, double height,
                                                    Color color = WHITE, HAlign align = HAlign::Left,
                                                    std::string_view font = REQUENA_PRO);
SmartTextField& fixLeading(SmartTextField& textField);
std::shared_ptr<VornTextField> createVornTxt(double posX, double posY, std::string txt, std::string_view txtType,
                                             double textSize, HAlign alignHor = HAlign::Left, int maxWidth = -1,
                                             Color color = BLACK);

/// Undoes any squeeze, and squeezes anew when `maxWidth` is above 0.
void applyMaxWidth(DisplayObject& textField, int maxWidth);

/// The first letters, and ".." when there were more.
std::string getCutText(std::string_view txt, std::size_t letterCount = 14);
std::string removePartFromString(std::string_view str, std::string_view part);

/// Whether the font can draw every letter but the line breaks.
bool hasGlyphs(std::string_view text, std::string_view font);

/// "07"; "00" for a negative value.
std::string timeFormatInt(int value);

/// "3d "; empty without days.
std::string timeFormatDayInt(int value);

} // namespace TextUtil

/// Names the font of the game's texts.
namespace TextGetter {

constexpr std::string_view mainType = TextUtil::REQUENA_PRO;

} // namespace TextGetter

} // namespace pelmora
