#pragma once

#include "game/app/View.h"

// The editor's settings of a level. Each starts from the editing record if there is one. Places are design pixels, and
// the owner adds each panel's content.

namespace pelmora {

class CheckBox;
class TextField;
class TextInput;

/// A number between a minus and a plus button. While it is stepped, a held button repeats.
class StepperPanel : public View {
public:
    static constexpr double WIDTH = 256;

    explicit StepperPanel(Point pos) : _pos(pos) {}

    void step() override;

protected:
    void build() override;

    void addLabel(const std::string& label);
    /// The buttons go by the name and their sign, as "score +".
    void addButtons(const std::string& name);
    void showValue(const std::string& text);
    void showValue(const std::string& text, Point top, double size, double maxWidth);

    /// -1 for minus and 1 for plus.
    virtual void onStep(int direction) = 0;

    std::array<std::shared_ptr<TouchButton>, 2> _buttons;

private:
    const Point _pos;
    std::shared_ptr<TextField> _value;
};

/// Adds a small button with a minus or a plus sign, which goes by a name and that sign.
std::shared_ptr<TouchButton> addSignButton(Sprite& parent, const std::string& name, int direction, Point at,
                                           Callback onTouched);

// These four keep their values as the next level's defaults.

/// The level's number, which can also be typed. It is never below 1.
class LevelNumPanel : public StepperPanel {
public:
    using StepperPanel::StepperPanel;

    [[nodiscard]] int levelNum() const { return _levelNum; }
    void setLevelNum(int levelNum);

protected:
    void build() override;
    void onStep(int direction) override;

private:
    void onTyped();

    int _levelNum = 1;
    std::shared_ptr<TextInput> _input;
};

class ColorCountPanel : public StepperPanel {
public:
    using StepperPanel::StepperPanel;

    [[nodiscard]] int colorCount() const { return _colorCount; }
    void setColorCount(int colorCount);

protected:
    void build() override;
    void onStep(int direction) override { setColorCount(_colorCount + direction); }

private:
    int _colorCount = 0;
};

/// The limit of time or of moves. A tap on its title changes between the two, and both keep their values.
class LevelTimePanel : public StepperPanel {
public:
    using StepperPanel::StepperPanel;

    [[nodiscard]] bool isTime() const { return _isTime; }
    /// In seconds.
    [[nodiscard]] int levelTime() const { return _levelTime; }
    [[nodiscard]] int levelMoves() const { return _levelMoves; }
    void setLimits(int levelTime, int levelMoves);

protected:
    void build() override;
    void onStep(int direction) override;

private:
    void toggleMode();
    void redraw();

    bool _isTime = true;
    int _levelTime = 0;
    int _levelMoves = 0;
    std::shared_ptr<TouchButton> _timeButton;
    std::shared_ptr<TouchButton> _movesButton;
};

class LevelScorePanel : public StepperPanel {
public:
    using StepperPanel::StepperPanel;

    [[nodiscard]] int levelScore() const { return _levelScore; }
    void setLevelScore(int levelScore);

protected:
    void build() override;
    void onStep(int direction) override;

private:
    int _levelScore = 0;
};

/// A count of pieces: the upper picture takes one away, the lower one adds one. It writes into the editing record.
class IndicatorPanel : public StepperPanel {
public:
    static constexpr double SIDE = 80;

    using StepperPanel::StepperPanel;

protected:
    void createPictureButtons(const std::string& picture);
    void onStep(int direction) override;

    [[nodiscard]] int count() const { return _count; }
    virtual void setCount(int count);

private:
    int _count = 0;
};

/// The drop-down items that enter during play.
class DropDownIndicatorPanel : public IndicatorPanel {
public:
    using IndicatorPanel::IndicatorPanel;

    [[nodiscard]] int dropDownNum() const { return count(); }
    void setCount(int count) override;
    /// None can follow when the grid holds none.
    void updateCount();

protected:
    void build() override;
};

/// The goal for one colour.
class ColorCountIndicatorPanel : public IndicatorPanel {
public:
    ColorCountIndicatorPanel(Point pos, int tileNum) : IndicatorPanel(pos), _colorNum(tileNum) {}

    [[nodiscard]] int colorNumCount() const { return count(); }
    void setCount(int count) override;
    void updateCount() { setCount(0); }

protected:
    void build() override;

private:
    const int _colorNum;
};

/// Whether saved levels are private, and whether the list shows the private ones.
class PrivateLevelPanel : public View {
public:
    EventSender<PrivateLevelPanel> changeEvent{this};

    explicit PrivateLevelPanel(Point pos) : _pos(pos) {}

protected:
    void build() override;

private:
    void onTouch();

    const Point _pos;
    std::shared_ptr<CheckBox> _checkBox;
};

} // namespace pelmora
