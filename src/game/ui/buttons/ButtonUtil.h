#pragma once

#include "game/ui/buttons/TouchButton.h"

namespace pelmora {
class LevelPackButton;
class TextButtonWithTexture;
class TwoDisplaysButton;
} // namespace pelmora

/// Makes buttons from design pixels. `pos` is the top-left corner, and the caller adds the button to its parent:
///
///     _panel->addChild(ButtonUtil::createGreenButton("OK", Point{300, 500}, {this, &Notice::onOk}));
///
/// Where `pos` is a `Place`, `{}` leaves the button unplaced, with its pivot at its origin.
namespace pelmora::ButtonUtil {

using Place = TouchButton::Place;
using Button = std::shared_ptr<TouchButton>;

/// An invisible button over a rectangle.
Button createHitArea(const Rect& area, ButtonHandler onTouched);

/// A picture with an optional icon in its middle.
Button createButton(const std::string& backTextureName, const std::string& innerTextureName, Place pos,
                    ButtonHandler onTouched, std::shared_ptr<TextureAtlas> atlas = nullptr);
Button createCloseButton(Point pos, ButtonHandler onTouched);
Button createAddDiamondsButton(Point pos, ButtonHandler onTouched);
Button createPlayGameButton(Point pos, ButtonHandler onTouched);
std::shared_ptr<LevelPackButton> createLevelPackButton(int num, Place pos, ButtonHandler onTouched,
                                                       std::shared_ptr<TextureAtlas> atlas = nullptr);
Button createBonusButton(const std::string& iconStr, Place pos, bool isAvailable = true, ButtonHandler onTouched = {});

// As wide as their text. A green button without a place stands at the origin.
Button createGreenButton(const std::string& txt, Place pos, ButtonHandler onTouched, int maxWidth = -1);
Button createRedButton(const std::string& txt, Point pos, ButtonHandler onTouched);
Button createVoiletButton(const std::string& txt, Point pos, ButtonHandler onTouched, int maxWidth = -1);
Button createSkipButton(const std::string& txt, Point pos, ButtonHandler onTouched);

// Of a fixed or given width.
Button createShopItemButton(const std::string& txt, Point pos, ButtonHandler onTouched);
Button createFacebookButton(const std::string& txt, Point pos, ButtonHandler onTouched, bool withDiamonds = false,
                            int maxWidth = -1);
Button createFacebookShareButton(const std::string& txt, Point pos, ButtonHandler onTouched);
Button createAppleButton(const std::string& txt, Place pos, ButtonHandler onTouched);
Button createUseTimeButton(const std::string& txt, Point pos, ButtonHandler onTouched);
Button createDiamondGreenButton(int bWidth, const std::string& txt, Point pos, ButtonHandler onTouched);
Button createShopVioletButton(bool isBright, int bWidth, const std::string& txt, Point pos, ButtonHandler onTouched,
                              int maxWidth = -1);
Button createLargeGreenButton(bool isBright, int bWidth, const std::string& txt, Point pos, ButtonHandler onTouched);
Button createContactButton(const std::string& txt, Point pos, ButtonHandler onTouched, int maxWidth);
Button createTextButton(int bWidth, const std::string& txt, Point pos, ButtonHandler onTouched);
Button createCheatButton(int bWidth, const std::string& txt, Place pos, ButtonHandler onTouched, Color color = WHITE);
std::shared_ptr<TextButtonWithTexture>
createTextButtonWithTexture(const std::string& backTextureName, const std::string& txt, Point pos,
                            ButtonHandler onTouched, int width = -1, int height = -1, int size = -1,
                            std::shared_ptr<TextureAtlas> atlas = nullptr, bool scaleText = false);

// Around display objects, which become the button's and must take touches themselves.
Button createDisplObjButton(std::shared_ptr<DisplayObject> backMesh, const std::string& innerTextureName, Place pos,
                            ButtonHandler onTouched, std::shared_ptr<TextureAtlas> atlas = nullptr,
                            bool needColored = true, int btnId = -1);
std::shared_ptr<TwoDisplaysButton> createDisplayObjectsButton(std::shared_ptr<DisplayObject> btnBackDispObj,
                                                              std::shared_ptr<DisplayObject> btnFrontDispObj, Place pos,
                                                              ButtonHandler onTouched, bool needColored = true);
std::shared_ptr<TwoDisplaysButton> createDisplayTextButton(std::shared_ptr<DisplayObject> backMesh,
                                                           const std::string& text, Place pos, ButtonHandler onTouched,
                                                           double textSize = 48, double maxWidth = -1,
                                                           Color textColor = WHITE, bool needColored = true,
                                                           bool isButtonTextWithShadow = false);

} // namespace pelmora::ButtonUtil
