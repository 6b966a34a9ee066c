#pragma once

#include "game/ui/buttons/ButtonImagesData.h"
#include "game/ui/buttons/TouchButton.h"

// The text buttons in the styles of `ButtonImagesData`. Widths and limits are design pixels; a limit of -1 is none.

namespace pelmora {

/// A button of any width, whose back is a stretched middle between two caps.
class ThreeSliceButton : public TouchButton {
protected:
    ThreeSliceButton(Place pos, std::string txt, ButtonHandler touchFunction)
        : TouchButton(pos, std::move(touchFunction)), _txt(std::move(txt)) {}

    /// `middleWidth` is given the width of a cap and answers that of the middle, both in stage units.
    void createSlices(const ButtonImagesData& style, const std::function<double(double)>& middleWidth);

    const std::string _txt;
};

/// A three-slice button as wide as its text.
class TexturizableButton : public ThreeSliceButton {
public:
    TexturizableButton(Place pos, std::string txt, int nameId, ButtonHandler touchFunction = {}, int maxWidth = -1)
        : ThreeSliceButton(pos, std::move(txt), std::move(touchFunction)), _maxWidth(maxWidth), _nameId(nameId) {}

protected:
    void createButtonBack() override;
    void createInButtonContent() override;

    /// In stage units.
    [[nodiscard]] virtual int getMiddleWidth() const;

    const int _maxWidth;

private:
    const int _nameId;
};

/// Connects to the social network or leaves it, and may promise the reward for a first connection.
class FacebookButton : public TexturizableButton {
public:
    FacebookButton(Place pos, std::string txt, ButtonHandler touchFunction = {}, bool withDiamonds = false,
                   int maxWidth = -1);

protected:
    void createInButtonContent() override;
    [[nodiscard]] int getMiddleWidth() const override;

private:
    static constexpr int POS_Y = 42;

    const bool _withDiamonds;
};

class FacebookShareButton : public TexturizableButton {
public:
    FacebookShareButton(Place pos, std::string txt, ButtonHandler touchFunction = {});

protected:
    void createInButtonContent() override;
    [[nodiscard]] int getMiddleWidth() const override;

private:
    static constexpr int POS_Y = 38;
};

class AppleButton : public TexturizableButton {
public:
    AppleButton(Place pos, std::string txt, ButtonHandler touchFunction = {});

protected:
    void createInButtonContent() override;
    [[nodiscard]] int getMiddleWidth() const override;

private:
    static constexpr int POS_Y = 46;
};

/// A green button of a given width.
class LargeButton : public TexturizableButton {
public:
    LargeButton(int bWidth, Place pos, std::string txt, ButtonHandler touchFunction = {});

protected:
    void createInButtonContent() override;
    [[nodiscard]] int getMiddleWidth() const override;

private:
    const int _width;
};

/// Buys a continue, and shows its price.
class UseTimeButton : public LargeButton {
public:
    UseTimeButton(Place pos, std::string txt, ButtonHandler touchFunction = {});

protected:
    void createInButtonContent() override;
};

/// A price in money.
class ShopItemButton : public TexturizableButton {
public:
    ShopItemButton(Place pos, std::string txt, int nameId, ButtonHandler touchFunction = {});

protected:
    [[nodiscard]] int getMiddleWidth() const override;
};

/// A price in diamonds. Its `bWidth` is that of the middle alone.
class DiamondGreenButton : public TexturizableButton {
public:
    DiamondGreenButton(int bWidth, Place pos, std::string txt, ButtonHandler touchFunction = {});

protected:
    void createInButtonContent() override;
    [[nodiscard]] int getMiddleWidth() const override;

private:
    const int _middleWidth;
};

} // namespace pelmora
