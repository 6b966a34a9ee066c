#pragma once

#include "display/text/TextField.h"

namespace pelmora {

/// A text field that squeezes itself to a width limit and aligns its pivot anew whenever its text changes.
class VornTextField : public TextField {
public:
    /// The limit is in design pixels; -1 is none.
    VornTextField(double width, double height, std::string txt, HAlign alignHor = HAlign::Left, int maxWidth = -1)
        : TextField(width, height, std::move(txt)), _alignHor(alignHor), _maxWidth(maxWidth) {}

    void setText(std::string text) override;
    void updateTextPos();

private:
    const HAlign _alignHor;
    const int _maxWidth;
};

} // namespace pelmora
