#pragma once

#include "game/ui/Layout.h"
#include "game/ui/ViewUIBase.h"
#include "game/ui/buttons/ButtonUtil.h"

namespace pelmora {

class ScrollContainer;

/// A modal window over the current screen. A subclass builds itself from the steps that it needs:
///
///     void Notice::build() {
///         Dialog::build();
///         createFramedPanel(918, 776, getText(Language::TITLE_Warning));
///         addTextBlock(*_panel, _message, {centerX(), 330}, {.maxWidth = 800});
///         addPulsing(ButtonUtil::createGreenButton("OK", {}, {this, &Notice::onClose}), {centerX(), 600});
///         createCloseButton();
///         adaptDialogSize();
///         tweenDialog();
///     }
///
/// It closes once, in 0.6 s, and then sends `removeEvent`, on which its screen destroys it.
class Dialog : public ViewUIBase {
public:
    static constexpr double IPHONE_SCALE = 1.25;
    static constexpr double TIME = 0.5;  ///< Of the drop and of the rise, in seconds.
    static constexpr double DELAY = 0.1; ///< Before the rise.

    // In design pixels.
    static constexpr int USER_PANEL_HEIGHT = 306;
    static constexpr int Y_MARGIN = 80; ///< Between the frame and the strip under it.

    EventSender<Dialog> removeEvent{this};

    /// For the end of a full-screen ad: counts it, now and then offers to remove the ads, and lifts the input blocker.
    static void adsWasShown(bool wasShown);

    /// Starts the close sequence, unless it has started already.
    void close();
    [[nodiscard]] bool isClosing() const { return _isClosing; }

    /// What the back key does to the dialog.
    virtual void destroyDialog() {}

    /// Whether the dialog shows above all ordinary dialogs and above the gate.
    [[nodiscard]] virtual bool isSuperDialog() const { return false; }

    /// Stretches the strip's range to a point in stage units.
    void addInvisibleBlock(double x, double y);

    void destroy() override;

protected:
    /// Makes `content` and plays the opening sound.
    void build() override;

    /// The usual first steps: size, black back, panel, frame and, unless it is empty, the title. In design pixels.
    void createFramedPanel(double width, double height, const std::string& title = {});

    /// Sets `_dWidth` and `_dHeight` from design pixels.
    void setFrameSize(double width, double height);

    virtual void createBlackBack();
    virtual void createPanel();

    /// Draws the frame and centres the panel.
    virtual void createDialog();

    /// `maxWidth` is the width of the ribbon's middle, and the ribbon's top lies half of `minHeight` above the frame.
    virtual void createTitle(const std::string& str, int maxWidth = 506, int minHeight = 176);
    virtual void destroyTitle();

    /// Without an action the button calls `onClose`.
    virtual void createCloseButton(ButtonHandler closeAction = {});

    /// The middle of the frame, in design pixels.
    [[nodiscard]] double centerX() const { return DeviceAdapt::deAdaptsize(_dWidth) / 2; }

    /// Adds something that pulses to the panel, by default with its centre at a place in design pixels.
    template <class T>
    std::shared_ptr<T> addPulsing(std::shared_ptr<T> object, Point at, VAlign vertical = VAlign::Center) {
        addLiveContent(addAnchored(*_panel, object, at, HAlign::Center, vertical));
        return object;
    }

    /// The final placement. Each extra size, in stage units, lifts the panel by its half.
    virtual void adaptDialogSize(double extraSize1 = 0, double extraSize2 = 0);
    [[nodiscard]] virtual double getPhoneScale() const { return IPHONE_SCALE; }
    void centerPanel();

    /// Centres the panel together with the room for a strip under it, above the banner.
    virtual void updateDialogPositionAfterCreation();

    /// Drops the panel in, to where it has been placed.
    virtual void tweenDialog();

    /// Runs when the panel has dropped in.
    virtual void playDialogAppearing2Sound();

    /// For a handler that starts something lasting. True only while input is enabled; it then clicks and disables it.
    bool acceptTap();

    // Closing: a click, then the sound, the fade and the rise, then `removeEvent`.
    virtual void onClose();
    virtual void startDestroy();
    virtual void removeBlackBack();
    virtual void onRemove();

    // Horizontal scrolling: a strip as wide as the stage under the frame, or a band within the frame.
    virtual void createScrollingContent();
    virtual void createScrollingContentForOlderDialogs();
    virtual void removeScrollingContent();

    std::shared_ptr<DisplayObject> _blackBack;
    std::shared_ptr<Sprite> _panel; ///< Holds all but the black back.
    std::shared_ptr<TouchButton> _closeBtn;
    std::shared_ptr<Sprite> _titleText;
    std::shared_ptr<Sprite> _titleBack;
    std::shared_ptr<ScrollContainer> _scrollContainer;

    // In stage units.
    int _dWidth = 0;
    int _dHeight = 0;
    int _userPanelHeight = 0;
    double scrollContainerOffsetY = 0;

    bool _isAllEnabled = true;

private:
    void addScrollContainer(double width, double height, Point position);

    std::optional<int> _startXPos; ///< The strip keeps its first x, wherever the panel has moved since.
    bool _isClosing = false;
};

} // namespace pelmora
