#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// A frame whose width follows its text.
class GummyTextDialog : public Dialog {
protected:
    void build() override;

    /// The usual first steps: black back, panel, text, and a frame that fits it.
    void createTextPanel(const std::string& text);

    virtual void createContainers();
    virtual void createText(const std::string& text);
    virtual void updateDialogWidthByText();

    /// Draws the frame behind the text, and leaves the panel where it is.
    void createDialog() override;

    /// Centres the panel on the stage, and the text a little above the middle of the frame.
    virtual void updatePanelPos();

    /// Adds a pulsing green button under the text.
    std::shared_ptr<TouchButton> addButtonUnderText(const std::string& label, ButtonHandler handler);

    std::shared_ptr<Sprite> _dialogContainer;
    std::shared_ptr<Sprite> _textsContainer; ///< Its origin is the centre of the text.
    int _maxTextWidth = 800;                 ///< In design pixels.
};

} // namespace pelmora
