#pragma once

#include "game/app/View.h"
#include "game/ui/Layout.h"
#include "game/ui/buttons/TouchButton.h"

// The plain parts that the developer tools are made of. Places and lengths are design pixels.

namespace pelmora {

constexpr const char* VERDANA = "Verdana";
constexpr Color PALE_YELLOW = 0xFFFF99;

/// The size of the whole stage.
Point stageSize();

/// The lowest y that neither the banner nor the safe zone covers.
double usableBottom();

/// As `addText`, in the system's font.
std::shared_ptr<TextField> addPlainText(Sprite& parent, const std::string& text, Point at, const TextStyle& style);

/// Adds a dark, translucent rectangle that takes no touches.
std::shared_ptr<Image> addShade(Sprite& parent, const Rect& area);

/// Adds a shade over the whole stage that is one button.
std::shared_ptr<TouchButton> addStageButton(Sprite& parent, int index, ButtonHandler onTouched);

/// Adds a violet text button, scaled, with its top left corner at a place.
std::shared_ptr<TouchButton> addTextButton(Sprite& parent, const std::string& text, Point at, int width, double scale,
                                           ButtonHandler onTouched);

/// A box that its owner ticks. Its label, if shown, takes touches too.
class CheckBox : public View {
public:
    struct Look {
        double side = 48;
        bool showsName = true;
    };

    const std::string name;
    EventSender<CheckBox> touchEvent{this};

    CheckBox(Point pos, std::string label, Look look) : name(std::move(label)), _pos(pos), _look(look) {}

    void select() { setSelected(true); }
    void unSelect() { setSelected(false); }
    void setSelected(bool isSelected);

protected:
    void build() override;

private:
    const Point _pos;
    const Look _look;
    std::shared_ptr<TouchButton> _button;
};

} // namespace pelmora
