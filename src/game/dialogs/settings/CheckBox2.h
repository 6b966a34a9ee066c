#pragma once

#include "game/app/View.h"

namespace pelmora {

class Image;

/// A tick box, with a label beside it if it is given one.
class CheckBox2 : public View {
public:
    /// The top left corner is in design pixels.
    explicit CheckBox2(Point pos = {}) : _pos(pos) {}

    /// The player has tapped the box.
    EventSender<CheckBox2> onValueChanged{this};

    [[nodiscard]] bool isSelected() const { return _isSelected; }

    /// Sends nothing.
    void setIsSelected(bool isSelected);

    /// Replaces the label, and centres box and label together on a place in design pixels.
    void showLabel(const std::string& text, double maxWidth, Point center);

protected:
    void build() override;

private:
    void onTap();

    const Point _pos;
    bool _isSelected = false;
    std::shared_ptr<Image> _tick;
    std::shared_ptr<DisplayObject> _label;
};

} // namespace pelmora
