/*
 * Draws buttons with a text in their middle, on a three-slice back, a stretched picture or a plain
 * quad. The constructors only store settings, and some derive a text limit from the width; the
 * parts are made during the build. The back must come before the content, because the text is
 * centred by the width and height that the back has given the button.
 */
#include "game/ui/buttons/TextButton.h"

#include "base/Numbers.h"
#include "framework/text/TextUtil.h"

#include <array>

namespace pelmora {
namespace {

// The right side names the left cap again, because createSlices mirrors it.
constexpr ButtonImagesData DULL_SLICES{ButtonImagesData::GRAY, "greyBtn_l", "greyBtn_m", "greyBtn_l"};

const ButtonImagesData& slicesOf(int style) {
    return ButtonImagesData::getDataByName(style);
}

} // namespace

TextButton::TextButton(int bWidth, Place pos, std::string txt, ButtonHandler touchFunction)
    : TextButton(slicesOf(ButtonImagesData::VIOLET), {.size = 50}, bWidth, pos, std::move(txt),
                 std::move(touchFunction)) {}

TextButton::TextButton(const ButtonImagesData& slices, const TextStyle& style, int bWidth, Place pos, std::string txt,
                       ButtonHandler touchFunction)
    : ThreeSliceButton(pos, std::move(txt), std::move(touchFunction)), _slices(slices), _style(style), _width(bWidth) {}

void TextButton::createButtonBack() {
    // The given width includes both caps: if it adapts to 500 stage units and a cap measures 78,
    // the middle gets 344.
    createSlices(_slices, [this](double cap) { return adaptSize(_width) - 2 * cap; });
}

void TextButton::createInButtonContent() {
    addInMiddle(makeText(_txt, _style));
}

// The text limit is 80 below the button's width, so a width of 400 leaves 320 for the text.
CheatButton::CheatButton(int bWidth, Place pos, std::string txt, ButtonHandler touchFunction, Color textColor)
    : TextButton(slicesOf(ButtonImagesData::FACEBOOK), {.size = 70, .color = textColor, .maxWidth = bWidth - 80.0},
                 bWidth, pos, std::move(txt), std::move(touchFunction)) {}

VioletLargeButton::VioletLargeButton(bool isBright, int bWidth, Place pos, std::string txt, ButtonHandler touchFunction,
                                     int maxWidth)
    : TextButton(isBright ? slicesOf(ButtonImagesData::VIOLET) : DULL_SLICES, {.maxWidth = 1.0 * maxWidth}, bWidth, pos,
                 std::move(txt), std::move(touchFunction)) {}

// Here maxWidth is the width of the whole button and the text gets 100 less: 600 leaves 500 for
// it.
ContactSupportButton::ContactSupportButton(Place pos, std::string txt, ButtonHandler touchFunction, int maxWidth)
    : TextButton(slicesOf(ButtonImagesData::GREEN), {.maxWidth = maxWidth - 100.0}, maxWidth, pos, std::move(txt),
                 std::move(touchFunction)) {}

TextButtonWithTexture::TextButtonWithTexture(std::string backTextureName, Place pos, std::string txt,
                                             ButtonHandler touchFunction, int width, int height, int size,
                                             std::shared_ptr<TextureAtlas> atlas, Color color, bool scaleText)
    : TouchButton(std::move(backTextureName), {}, pos, std::move(touchFunction), std::move(atlas)),
      _txt(std::move(txt)),
      _width(width),
      _height(height),
      _size(size),
      _color(color),
      _scaleText(scaleText) {}

void TextButtonWithTexture::createButtonBack() {
    TouchButton::createButtonBack();
    // Without a texture name the base step makes no image, so there may be nothing to resize.
    if (btnBackImage && _width != -1) {
        btnBackImage->setWidth(adaptSize(_width));
    }
    if (btnBackImage && _height != -1) {
        btnBackImage->setHeight(adaptSize(_height));
    }
}

void TextButtonWithTexture::createInButtonContent() {
    _field = TextUtil::createTxtNew(0, 0, _txt, TextUtil::REQUENA_PRO, _size, HAlign::Left, NO_LIMIT, _color);
    if (_scaleText) {
        // width() is in stage units, so it is turned back into design pixels before the margin is
        // taken off: a button 500 design pixels wide leaves 400 for the text.
        squeeze(*_field, DeviceAdapt::deAdaptsize(width()) - 100);
    }
    addInMiddle(_field);
}

void BugButton::createButtonBack() {
    addChild(make<Quad>(_box.x, _box.y, Color{0x333333}));
}

void BugButton::createInButtonContent() {
    addInMiddle(TextUtil::createTxtNew(0, 0, _txt, "Verdana", _size, HAlign::Left, NO_LIMIT, WHITE));
}

// pagNum is declared before _txt, so the number is parsed before the text is moved away. Swapping
// the two fields would break that.
LevelsTextButton::LevelsTextButton(std::string txt, ButtonHandler touchFunction, std::shared_ptr<TextureAtlas> atlas)
    : TouchButton(std::nullopt, std::move(touchFunction), std::move(atlas)),
      pagNum(parseInt(txt)),
      _txt(std::move(txt)) {}

void LevelsTextButton::createButtonBack() {
    // Four strips form a frame 6 thick inside the 100 by 100 face. The side strips are 88 high and
    // start at 6, so they fill the gap between the top and bottom ones without overlapping them.
    constexpr auto BORDERS = std::to_array<Rect>({{0, 0, 100, 6}, {0, 6, 6, 88}, {0, 94, 100, 6}, {94, 6, 6, 88}});
    stretch(*addFace("editor_btn"), 100, 100);
    for (const Rect& border : BORDERS) {
        stretch(*addImage(*this, "tileBack", {border.x, border.y}, 1, _atlas), border.width, border.height);
    }
}

void LevelsTextButton::createInButtonContent() {
    addInMiddle(TextUtil::createTxtNew(0, 0, _txt, TextUtil::REQUENA_PRO, 48, HAlign::Left, NO_LIMIT, 0xFFCC00));
}

} // namespace pelmora
