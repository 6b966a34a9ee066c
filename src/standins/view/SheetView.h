#pragma once

#include "display/Color.h"
#include "display/Sprite.h"
#include "standins/Sheets.h"

namespace pelmora {

/// Draws a sheet: a cream card with its title, its text and a column of buttons, over a shade that takes every touch.
class SheetView : public Sprite {
public:
    SheetView(Sheet sheet, const Rect& surface);

    /// Carries the option's number.
    EventSender<SheetView, int> chosenEvent{this};

protected:
    void build() override;

private:
    /// Each adds its part below `top` and gives where that ends.
    double addPoster(Sprite& card, double top) const;
    double addText(Sprite& card, double top, const std::string& text, double size, Color color) const;
    double addButton(Sprite& card, double top, int option);

    void addFrame(Sprite& card, double height) const;

    /// From units of a screen 540 wide to whole surface pixels.
    [[nodiscard]] double px(double units) const;

    const Sheet _sheet;
    const Rect _surface;
    const double _scale;
};

} // namespace pelmora
