/*
 * Builds text buttons from two mirrored caps and a middle stretched between them. During the
 * build, createButtonBack asks the virtual getMiddleWidth for the width of the middle, and
 * createInButtonContent then lays text and icons over the finished back. A subclass therefore
 * changes its size through getMiddleWidth and its look through the content step. Layout numbers
 * are design pixels, while the widths handed to createSlices are stage units, so fixed sizes pass
 * through wholeUnits on the way.
 */
#include "game/ui/buttons/TexturizableButton.h"

#include "base/Numbers.h"
#include "game/app/GamePlayConfig.h"
#include "game/ui/Layout.h"

namespace pelmora {
namespace {

// Stands for a cap in sums of design pixels. createSlices measures the real picture instead, so
// the two must agree for a button to come out at its intended total width.
constexpr int CAP_WIDTH = 78;
constexpr int TEXT_PADDING = 8;

// A sign-in button: the room for its logo and margins, and for its text.
constexpr int LOGO_ROOM = 196;
constexpr int SIGN_IN_TEXT_WIDTH = 280;

// A wide button with a diamond and a number after its text.
constexpr int PRICED_MIDDLE_WIDTH = 662;
constexpr Point PRICE_DIAMOND{444, 4};

int wholeUnits(double designSize) {
    return toInt(adaptSize(designSize));
}

} // namespace

void ThreeSliceButton::createSlices(const ButtonImagesData& style, const std::function<double(double)>& middleWidth) {
    const double cap = addFace(style.pathLeft)->width();

    const auto middle = addFace(style.pathMiddle);
    middle->setX(cap);
    middle->setWidth(middleWidth(cap));

    const auto right = addFace(style.pathRight);
    // A negative scale draws the picture leftwards from its x, so x is the button's right edge: a
    // cap of 78, a middle of 200 and another cap of 78 put it at 356.
    right->setScaleX(-1);
    right->setX(cap + middle->width() + right->width());
}

void TexturizableButton::createButtonBack() {
    createSlices(ButtonImagesData::getDataByName(_nameId), [this](double /*cap*/) { return getMiddleWidth(); });
}

// Makes a text only to measure it, with the same limit as the one shown later, and adds the
// padding on both sides. The two texts must keep the same style, or the middle no longer fits.
int TexturizableButton::getMiddleWidth() const {
    return toInt(makeText(_txt, {.maxWidth = 1.0 * _maxWidth})->width() + adaptSize(2 * TEXT_PADDING));
}

void TexturizableButton::createInButtonContent() {
    // The face of the button lies a little above its middle.
    const auto description = makeText(_txt, {.maxWidth = 1.0 * _maxWidth});
    // The free height is split 40 to 60: a text 60 high on a button 100 high starts at 16 and
    // leaves 24 below.
    description->setPosition((width() - description->width()) * 0.5, (height() - description->height()) * 0.4);
    addChild(description);
}

FacebookButton::FacebookButton(Place pos, std::string txt, ButtonHandler touchFunction, bool withDiamonds, int maxWidth)
    : TexturizableButton(pos, std::move(txt), ButtonImagesData::FACEBOOK, std::move(touchFunction),
                         maxWidth == -1 ? SIGN_IN_TEXT_WIDTH : maxWidth),
      _withDiamonds(withDiamonds) {}

int FacebookButton::getMiddleWidth() const {
    // The room for logo and text is a total width, so the caps come off: 196 + 280 - 156 gives
    // 320. With diamonds the middle is fixed, and maxWidth limits only the text.
    return wholeUnits(_withDiamonds ? PRICED_MIDDLE_WIDTH : LOGO_ROOM + _maxWidth - 2 * CAP_WIDTH);
}

void FacebookButton::createInButtonContent() {
    addFace("fb_icon", {55, 40})->setScale(0.9);
    addText(*this, _txt, {138, POS_Y}, {.maxWidth = 1.0 * _maxWidth});
    if (_withDiamonds) {
        addFace("diamondIcon", PRICE_DIAMOND);
        addText(*this, "+" + std::to_string(GamePlayConfig::FB_BONUS_COUNT), {678, POS_Y},
                {.align = HAlign::Center, .maxWidth = 160});
    }
}

FacebookShareButton::FacebookShareButton(Place pos, std::string txt, ButtonHandler touchFunction)
    : TexturizableButton(pos, std::move(txt), ButtonImagesData::FACEBOOK, std::move(touchFunction)) {}

// Uses the constant and not _maxWidth, which is -1 here because the constructor passes no limit.
int FacebookShareButton::getMiddleWidth() const {
    return wholeUnits(LOGO_ROOM + SIGN_IN_TEXT_WIDTH - 2 * CAP_WIDTH);
}

void FacebookShareButton::createInButtonContent() {
    addFace("fb_icon", {57, POS_Y});
    addText(*this, _txt, {284, POS_Y}, {.align = HAlign::Center, .maxWidth = SIGN_IN_TEXT_WIDTH});
}

AppleButton::AppleButton(Place pos, std::string txt, ButtonHandler touchFunction)
    : TexturizableButton(pos, std::move(txt), ButtonImagesData::APPLE, std::move(touchFunction)) {}

int AppleButton::getMiddleWidth() const {
    return wholeUnits(LOGO_ROOM + SIGN_IN_TEXT_WIDTH - 2 * CAP_WIDTH);
}

void AppleButton::createInButtonContent() {
    addFace("AppleIcon_sources", {46, 30});
    addText(*this, _txt, {138, POS_Y}, {.maxWidth = SIGN_IN_TEXT_WIDTH});
}

LargeButton::LargeButton(int bWidth, Place pos, std::string txt, ButtonHandler touchFunction)
    : TexturizableButton(pos, std::move(txt), ButtonImagesData::GREEN, std::move(touchFunction)), _width(bWidth) {}

// The given width is the total: 500 leaves 344 for the middle.
int LargeButton::getMiddleWidth() const {
    return wholeUnits(_width - 2 * CAP_WIDTH);
}

void LargeButton::createInButtonContent() {
    addInMiddle(makeText(_txt, {.maxWidth = _width - 60.0}));
}

// The caps are added here because LargeButton takes them off again: 662 + 156 makes 818, and the
// middle returns to 662.
UseTimeButton::UseTimeButton(Place pos, std::string txt, ButtonHandler touchFunction)
    : LargeButton(PRICED_MIDDLE_WIDTH + 2 * CAP_WIDTH, pos, std::move(txt), std::move(touchFunction)) {}

// The texts and the diamond are grouped in one sprite, so that they can be centred as a whole.
void UseTimeButton::createInButtonContent() {
    const auto offer = make<Sprite>();
    addText(*offer, _txt, {230, 39}, {.align = HAlign::Center, .maxWidth = 380});
    // addFace would attach the diamond to the button itself, so it goes into the group and is
    // registered for the press tint by hand.
    _images.push_back(addImage(*offer, "diamondIcon", PRICE_DIAMOND));
    addText(*offer, std::to_string(GamePlayConfig::DIAMONDS_FOR_CONTINUE), {650, 39}, {.align = HAlign::Center});
    // With the pivot in the middle of the group's top edge, setting x to half the button's width
    // centres it.
    offer->alignPivot(HAlign::Center, VAlign::Top);
    offer->setX(width() / 2);
    addChild(offer);
}

// The text limit of 272 is wider than the middle of 250, so a long text may reach a little over
// the caps.
ShopItemButton::ShopItemButton(Place pos, std::string txt, int nameId, ButtonHandler touchFunction)
    : TexturizableButton(pos, std::move(txt), nameId, std::move(touchFunction), 272) {}

int ShopItemButton::getMiddleWidth() const {
    return wholeUnits(250);
}

DiamondGreenButton::DiamondGreenButton(int bWidth, Place pos, std::string txt, ButtonHandler touchFunction)
    : TexturizableButton(pos, std::move(txt), ButtonImagesData::GREEN, std::move(touchFunction)),
      _middleWidth(bWidth) {}

// Unlike in LargeButton, no caps are taken off, so the button is wider than the given number.
int DiamondGreenButton::getMiddleWidth() const {
    return wholeUnits(_middleWidth);
}

void DiamondGreenButton::createInButtonContent() {
    // Together with a price of two digits, the diamond lies in the middle of the shop's button.
    addFace("diamondIcon", {128, 4});
    addText(*this, _txt, {297, 42}, {.maxWidth = 200});
}

} // namespace pelmora
