#pragma once

#include "game/ui/buttons/TouchButton.h"

// The buttons that carry no text of their own.

namespace pelmora {

class CloseDialogButton : public TouchButton {
public:
    explicit CloseDialogButton(Place pos, ButtonHandler touchFunction = {})
        : TouchButton("btn_close2", {}, pos, std::move(touchFunction)) {}
};

/// The plus of the diamond counter.
class AddDiamondsButton : public TouchButton {
public:
    explicit AddDiamondsButton(Place pos, ButtonHandler touchFunction = {})
        : TouchButton("btn_greenBg", {}, pos, std::move(touchFunction)) {}

protected:
    void createInButtonContent() override;
};

class PlayGameButton : public TouchButton {
public:
    explicit PlayGameButton(Place pos, ButtonHandler touchFunction = {}) : TouchButton(pos, std::move(touchFunction)) {}

protected:
    void createButtonBack() override;
    void createInButtonContent() override;
};

/// The invisible area over a level of the map.
class LevelPackButton : public TouchButton {
public:
    static constexpr int SIZE = 200;

    LevelPackButton(int num, Place pos, ButtonHandler touchFunction = {}, std::shared_ptr<TextureAtlas> atlas = nullptr)
        : TouchButton(pos, std::move(touchFunction), std::move(atlas)), levelNum(num) {}

    const int levelNum;

    [[nodiscard]] int buttonId() const override { return levelNum; }

protected:
    void createButtonBack() override;
};

/// A slot of the booster bar, drawn around its origin. A locked one calls nothing.
class BonusButton : public TouchButton {
public:
    BonusButton(std::string iconStr, Place pos, bool isAvailable, ButtonHandler touchFunction = {})
        : TouchButton(pos, isAvailable ? std::move(touchFunction) : ButtonHandler{}),
          _iconStr(std::move(iconStr)),
          _isAvailable(isAvailable) {}

protected:
    void createButtonBack() override;

private:
    const std::string _iconStr;
    const bool _isAvailable;
};

/// Makes a button of any display object, which must take touches itself.
class DisplObjTouchButton : public TouchButton {
public:
    DisplObjTouchButton(std::shared_ptr<DisplayObject> backMesh, std::string innerTextureName, Place pos,
                        ButtonHandler touchFunction = {}, std::shared_ptr<TextureAtlas> atlas = nullptr,
                        bool needColored = true, int btnId = -1)
        : TouchButton({}, std::move(innerTextureName), pos, std::move(touchFunction), std::move(atlas)),
          _mesh(std::move(backMesh)),
          _needColoredOnTouch(needColored),
          _buttonId(btnId) {}

    [[nodiscard]] int buttonId() const override { return _buttonId; }

protected:
    void createButtonBack() override { addDarkening(_mesh); }
    void onButtonTouch() override;
    void onButtonUnTouch() override;

private:
    const std::shared_ptr<DisplayObject> _mesh;
    const bool _needColoredOnTouch;
    const int _buttonId;
};

} // namespace pelmora
