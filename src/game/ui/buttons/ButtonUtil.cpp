/*
 * Creates the game's buttons, so that screens need not know the button classes or convert places
 * themselves. Each function turns a place from design pixels into stage units and moves the
 * handler into the new button. Widths, text sizes and limits are passed on as given, without
 * conversion, except for the size of a hit area. The caller gets an unattached button and adds it
 * to a parent. Some functions return the concrete class, which gives access to its own methods.
 */
#include "game/ui/buttons/ButtonUtil.h"

#include "framework/text/TextFieldWithShadow.h"
#include "framework/text/TextUtil.h"
#include "game/ui/buttons/AnimatedButton.h"
#include "game/ui/buttons/ImageButtons.h"
#include "game/ui/buttons/TextButton.h"

namespace pelmora::ButtonUtil {
namespace {

// The limit for buttons whose callers cannot choose one, red and skip; it is handed over
// unconverted.
constexpr int TEXT_LIMIT = 520;

// Keeps "no place" apart from the origin: an empty place stays empty and reaches the button's
// constructor as such. A plain `Point` converts to a `Place` that is set.
Place adapted(Place pos) {
    return pos ? Place{adaptSize(*pos)} : std::nullopt;
}

} // namespace

// An invisible button over an area. For {100, 200, 300, 80} the back is stretched to 300 by 80 and
// the button put at 100, 200, all in design pixels.
Button createHitArea(const Rect& area, ButtonHandler onTouched) {
    auto button = createButton("blackBack", {}, {}, std::move(onTouched));
    // Only the back image is stretched, so the button's own scale stays as it was.
    stretch(*button->btnBackImage, area.width, area.height);
    // The button was created without a place, so its position is set, and converted, here.
    button->setPosition(adaptSize(Point{area.x, area.y}));
    // Alpha hides the texture while the button stays in place with its handler; which texture is
    // stretched therefore does not show.
    button->setAlpha(0);
    return button;
}

Button createButton(const std::string& backTextureName, const std::string& innerTextureName, Place pos,
                    ButtonHandler onTouched, std::shared_ptr<TextureAtlas> atlas) {
    return make<TouchButton>(backTextureName, innerTextureName, adapted(pos), std::move(onTouched), std::move(atlas));
}

Button createCloseButton(Point pos, ButtonHandler onTouched) {
    return make<CloseDialogButton>(adapted(pos), std::move(onTouched));
}

Button createAddDiamondsButton(Point pos, ButtonHandler onTouched) {
    return make<AddDiamondsButton>(adapted(pos), std::move(onTouched));
}

Button createPlayGameButton(Point pos, ButtonHandler onTouched) {
    return make<PlayGameButton>(adapted(pos), std::move(onTouched));
}

// `num` goes to the button as it is, and the place may be empty.
std::shared_ptr<LevelPackButton> createLevelPackButton(int num, Place pos, ButtonHandler onTouched,
                                                       std::shared_ptr<TextureAtlas> atlas) {
    return make<LevelPackButton>(num, adapted(pos), std::move(onTouched), std::move(atlas));
}

// The handler is passed on even when `isAvailable` is false. Nothing here holds back a touch, so
// that is up to the button or the handler.
Button createBonusButton(const std::string& iconStr, Place pos, bool isAvailable, ButtonHandler onTouched) {
    return make<BonusButton>(iconStr, adapted(pos), isAvailable, std::move(onTouched));
}

Button createGreenButton(const std::string& txt, Place pos, ButtonHandler onTouched, int maxWidth) {
    // Unlike in the other functions, an empty place becomes the origin here, so this button is
    // always given a definite position.
    return make<TexturizableButton>(adaptSize(pos.value_or(Point{})), txt, ButtonImagesData::GREEN,
                                    std::move(onTouched), maxWidth);
}

Button createRedButton(const std::string& txt, Point pos, ButtonHandler onTouched) {
    return make<TexturizableButton>(adapted(pos), txt, ButtonImagesData::RED, std::move(onTouched), TEXT_LIMIT);
}

Button createVoiletButton(const std::string& txt, Point pos, ButtonHandler onTouched, int maxWidth) {
    return make<TexturizableButton>(adapted(pos), txt, ButtonImagesData::VIOLET, std::move(onTouched), maxWidth);
}

Button createSkipButton(const std::string& txt, Point pos, ButtonHandler onTouched) {
    return make<TexturizableButton>(adapted(pos), txt, ButtonImagesData::SKIP, std::move(onTouched), TEXT_LIMIT);
}

// The style is fixed to green, and no text limit is passed, so the class's default applies.
Button createShopItemButton(const std::string& txt, Point pos, ButtonHandler onTouched) {
    return make<ShopItemButton>(adapted(pos), txt, ButtonImagesData::GREEN, std::move(onTouched));
}

Button createFacebookButton(const std::string& txt, Point pos, ButtonHandler onTouched, bool withDiamonds,
                            int maxWidth) {
    return make<FacebookButton>(adapted(pos), txt, std::move(onTouched), withDiamonds, maxWidth);
}

Button createFacebookShareButton(const std::string& txt, Point pos, ButtonHandler onTouched) {
    return make<FacebookShareButton>(adapted(pos), txt, std::move(onTouched));
}

Button createAppleButton(const std::string& txt, Place pos, ButtonHandler onTouched) {
    return make<AppleButton>(adapted(pos), txt, std::move(onTouched));
}

Button createUseTimeButton(const std::string& txt, Point pos, ButtonHandler onTouched) {
    return make<UseTimeButton>(adapted(pos), txt, std::move(onTouched));
}

Button createDiamondGreenButton(int bWidth, const std::string& txt, Point pos, ButtonHandler onTouched) {
    return make<DiamondGreenButton>(bWidth, adapted(pos), txt, std::move(onTouched));
}

// `bWidth` and `maxWidth` are separate: the first is the button's width, the second goes along as
// a limit of its own, and neither is checked against the other.
Button createShopVioletButton(bool isBright, int bWidth, const std::string& txt, Point pos, ButtonHandler onTouched,
                              int maxWidth) {
    return make<VioletLargeButton>(isBright, bWidth, adapted(pos), txt, std::move(onTouched), maxWidth);
}

Button createLargeGreenButton(bool isBright, int bWidth, const std::string& txt, Point pos, ButtonHandler onTouched) {
    return make<VioletLargeButton>(isBright, bWidth, adapted(pos), txt, std::move(onTouched));
}

Button createContactButton(const std::string& txt, Point pos, ButtonHandler onTouched, int maxWidth) {
    return make<ContactSupportButton>(adapted(pos), txt, std::move(onTouched), maxWidth);
}

Button createTextButton(int bWidth, const std::string& txt, Point pos, ButtonHandler onTouched) {
    return make<TextButton>(bWidth, adapted(pos), txt, std::move(onTouched));
}

Button createCheatButton(int bWidth, const std::string& txt, Place pos, ButtonHandler onTouched, Color color) {
    return make<CheatButton>(bWidth, adapted(pos), txt, std::move(onTouched), color);
}

std::shared_ptr<TextButtonWithTexture> createTextButtonWithTexture(const std::string& backTextureName,
                                                                   const std::string& txt, Point pos,
                                                                   ButtonHandler onTouched, int width, int height,
                                                                   int size, std::shared_ptr<TextureAtlas> atlas,
                                                                   bool scaleText) {
    // `WHITE` is fixed here, as callers are not offered a colour; `width`, `height` and `size` are
    // passed on unconverted.
    return make<TextButtonWithTexture>(backTextureName, adapted(pos), txt, std::move(onTouched), width, height, size,
                                       std::move(atlas), WHITE, scaleText);
}

// The back is a ready display object and the inner picture is a texture name, looked up with
// `atlas`. For two ready objects use `createDisplayObjectsButton`.
Button createDisplObjButton(std::shared_ptr<DisplayObject> backMesh, const std::string& innerTextureName, Place pos,
                            ButtonHandler onTouched, std::shared_ptr<TextureAtlas> atlas, bool needColored, int btnId) {
    return make<DisplObjTouchButton>(std::move(backMesh), innerTextureName, adapted(pos), std::move(onTouched),
                                     std::move(atlas), needColored, btnId);
}

// With `needColored` false the displays squash instead of darkening. The back must then hang from
// its top-left corner at the origin, because the squash moves it to absolute positions around
// there. Give the front its final scale before the call, as the button takes that as its scale at
// rest.
std::shared_ptr<TwoDisplaysButton> createDisplayObjectsButton(std::shared_ptr<DisplayObject> btnBackDispObj,
                                                              std::shared_ptr<DisplayObject> btnFrontDispObj, Place pos,
                                                              ButtonHandler onTouched, bool needColored) {
    return make<TwoDisplaysButton>(std::move(btnBackDispObj), std::move(btnFrontDispObj), adapted(pos),
                                   std::move(onTouched), needColored);
}

// Makes the text into the front display of a two-part button. An empty text makes no front at all,
// which the button accepts, so `frontDisplay()` may be null and callers that use it must allow for
// that.
std::shared_ptr<TwoDisplaysButton> createDisplayTextButton(std::shared_ptr<DisplayObject> backMesh,
                                                           const std::string& text, Place pos, ButtonHandler onTouched,
                                                           double textSize, double maxWidth, Color textColor,
                                                           bool needColored, bool isButtonTextWithShadow) {
    std::shared_ptr<DisplayObject> front;
    if (!text.empty()) {
        // Both branches centre the text and respect `maxWidth`, so the steps below serve either
        // kind.
        if (isButtonTextWithShadow) {
            front = TextUtil::createTextWithShadow(0, 0, text, TextUtil::REQUENA_PRO, textSize, HAlign::Center,
                                                   textColor, BLACK, 0, 6, 1, 0.3, maxWidth);
        } else {
            front = makeText(text, {textSize, textColor, HAlign::Center, maxWidth});
        }
        // With the pivot in its middle, the text squashes about its centre. It is not moved from
        // the origin here, so a caller that wants it elsewhere sets its position through
        // `frontDisplay()`.
        front->alignPivot();
        // Keeps the text from taking touches itself, since it lies over the back.
        front->setTouchable(false);
    }
    // `pos` is passed on in design pixels, because the called function converts it; using
    // `adapted` here as well would convert it twice.
    return createDisplayObjectsButton(std::move(backMesh), std::move(front), pos, std::move(onTouched), needColored);
}

} // namespace pelmora::ButtonUtil
