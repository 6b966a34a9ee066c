#pragma once

#include "game/ui/Layout.h"
#include "game/ui/buttons/TexturizableButton.h"

// The buttons of a given size with a text in their middle. Sizes and limits are design pixels.

namespace pelmora {

/// A three-slice button of a given total width; violet with a small text unless a subclass says otherwise.
class TextButton : public ThreeSliceButton {
public:
    TextButton(int bWidth, Place pos, std::string txt, ButtonHandler touchFunction = {});

protected:
    TextButton(const ButtonImagesData& slices, const TextStyle& style, int bWidth, Place pos, std::string txt,
               ButtonHandler touchFunction);

    void createButtonBack() override;
    void createInButtonContent() override;

private:
    const ButtonImagesData _slices;
    const TextStyle _style;
    const int _width;
};

class CheatButton : public TextButton {
public:
    static constexpr Color TXT_WHITE = 0xFFFFFF;
    static constexpr Color TXT_ORANGE = 0xFFDDAA;
    static constexpr Color TXT_PURPLE = 0xFFCCFF;
    static constexpr Color TXT_GREEN = 0xDDFFAA;

    CheatButton(int bWidth, Place pos, std::string txt, ButtonHandler touchFunction = {}, Color textColor = TXT_WHITE);
};

/// Violet when bright, else grey.
class VioletLargeButton : public TextButton {
public:
    VioletLargeButton(bool isBright, int bWidth, Place pos, std::string txt, ButtonHandler touchFunction = {},
                      int maxWidth = -1);
};

class ContactSupportButton : public TextButton {
public:
    ContactSupportButton(Place pos, std::string txt, ButtonHandler touchFunction, int maxWidth);
};

/// A text on one picture. A size of -1 keeps that of the picture or of the font.
class TextButtonWithTexture : public TouchButton {
public:
    TextButtonWithTexture(std::string backTextureName, Place pos, std::string txt, ButtonHandler touchFunction = {},
                          int width = -1, int height = -1, int size = 50, std::shared_ptr<TextureAtlas> atlas = nullptr,
                          Color color = WHITE, bool scaleText = false);

    /// The text keeps its left edge.
    void setText(std::string newTxt) { _field->setText(std::move(newTxt)); }

protected:
    void createButtonBack() override;
    void createInButtonContent() override;

private:
    const std::string _txt;
    const int _width;
    const int _height;
    const int _size;
    const Color _color;
    const bool _scaleText;
    std::shared_ptr<TextField> _field;
};

/// A plain grey button that needs no atlas, for the developers' error dialog. Its size is in stage units.
class BugButton : public TouchButton {
public:
    BugButton(Place pos, std::string txt, ButtonHandler touchFunction, double width, double height, double size = 70)
        : TouchButton(pos, std::move(touchFunction)), _txt(std::move(txt)), _box{width, height}, _size(size) {}

protected:
    void createButtonBack() override;
    void createInButtonContent() override;

private:
    const std::string _txt;
    const Point _box;
    const double _size;
};

/// A page of the developers' level list. Its owner places it.
class LevelsTextButton : public TouchButton {
public:
    explicit LevelsTextButton(std::string txt, ButtonHandler touchFunction = {},
                              std::shared_ptr<TextureAtlas> atlas = nullptr);

    /// The number that the text spells, or 0.
    const int pagNum;

    [[nodiscard]] int buttonId() const override { return pagNum; }

protected:
    void createButtonBack() override;
    void createInButtonContent() override;

private:
    const std::string _txt;
};

} // namespace pelmora
