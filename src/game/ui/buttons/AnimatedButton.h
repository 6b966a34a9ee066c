#pragma once

#include "game/ui/buttons/TouchButton.h"

namespace pelmora {

/// A button that squashes and springs back under the finger, unless it is told to darken like the others.
class AnimatedButton : public TouchButton {
public:
    AnimatedButton(std::string backTextureName, std::string innerTextureName, Place pos,
                   ButtonHandler touchFunction = {}, std::shared_ptr<TextureAtlas> atlas = nullptr,
                   bool needColored = true)
        : TouchButton(std::move(backTextureName), std::move(innerTextureName), pos, std::move(touchFunction),
                      std::move(atlas)),
          _needColored(needColored) {}

protected:
    void onButtonTouch() override;
    void onButtonUnTouch() override;
    virtual void animateButton() {}

    // The squashes; each ignores null. They suit, in turn, a display that hangs from its top-left corner at the origin,
    // one with a centred pivot, and an icon whose scale at rest is `_primaryScale`.
    static void animButtonBack(DisplayObject* animObj);
    static void animButtonCentered(DisplayObject* animObj);
    void animButtonIcon(DisplayObject* animObj) const;

    Point _primaryScale{1, 1};

private:
    const bool _needColored;
};

/// Makes a squashing button of a display object, which must take touches itself.
class DisplayContainerButton : public AnimatedButton {
public:
    /// A centred button has its origin in the middle of the display, so build it unplaced.
    DisplayContainerButton(std::shared_ptr<DisplayObject> backContainer, Place pos, ButtonHandler touchFunction = {},
                           bool isCentered = false)
        : AnimatedButton({}, {}, pos, std::move(touchFunction), nullptr, false),
          _backDisplay(std::move(backContainer)),
          _isCentered(isCentered) {}

    [[nodiscard]] const std::shared_ptr<DisplayObject>& backDisplay() const { return _backDisplay; }

protected:
    void createInButtonContent() override { addChild(_backDisplay); }
    void additionAct() override;
    void animateButton() override;

private:
    const std::shared_ptr<DisplayObject> _backDisplay;
    const bool _isCentered;
};

/// A button of a back and a front, which squash separately. Either may be null.
class TwoDisplaysButton : public AnimatedButton {
public:
    TwoDisplaysButton(std::shared_ptr<DisplayObject> backMesh, std::shared_ptr<DisplayObject> frontDisplay, Place pos,
                      ButtonHandler touchFunction = {}, bool needColored = true)
        : AnimatedButton({}, {}, pos, std::move(touchFunction), nullptr, needColored),
          _backDisplay(std::move(backMesh)),
          _frontDisplay(std::move(frontDisplay)) {}

    [[nodiscard]] const std::shared_ptr<DisplayObject>& frontDisplay() const { return _frontDisplay; }
    [[nodiscard]] const std::shared_ptr<DisplayObject>& backDisplay() const { return _backDisplay; }

    /// Only chooses what the squash moves; nothing is added or removed.
    void setBackDisplay(std::shared_ptr<DisplayObject> display) { _backDisplay = std::move(display); }

protected:
    void createButtonBack() override { addDarkening(_backDisplay); }
    void createInButtonContent() override;
    void animateButton() override;

private:
    std::shared_ptr<DisplayObject> _backDisplay;
    const std::shared_ptr<DisplayObject> _frontDisplay;
};

} // namespace pelmora
