#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// A dialog whose panel is one picture of the main animation library instead of a frame.
class KapraDialog : public Dialog {
protected:
    /// The usual first steps: size in design pixels, black back, and the panel with its picture.
    void createPicturePanel(double width, double height, std::string name);

    /// Makes a new panel of the symbol and places it by the frame's size.
    virtual void createKapraDialog(std::string name);
    void createDialog() override;

private:
    std::string _backName;
};

} // namespace pelmora
