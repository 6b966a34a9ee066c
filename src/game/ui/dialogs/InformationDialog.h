#pragma once

#include "game/ui/dialogs/GummyTextDialog.h"

namespace pelmora {

/// A message without a title that drops in, with a button in the player's language.
class InformationDialog : public GummyTextDialog {
public:
    /// The offsets from the centre of the stage are stage units.
    explicit InformationDialog(std::string message, double xOffset = 0, double yOffset = 0)
        : _message(std::move(message)), _offset{xOffset, yOffset} {}

    /// Makes one and shows it on the current screen.
    static std::shared_ptr<InformationDialog> add(std::string message, double xOffset = 0, double yOffset = 0);

    virtual void createCaption(const std::string& captionText) { createTitle(captionText); }

    // The panel's position.
    [[nodiscard]] double x() const { return _panel->x(); }
    [[nodiscard]] double y() const { return _panel->y(); }
    void setX(double x) { _panel->setX(x); }
    void setY(double y) { _panel->setY(y); }

protected:
    void build() override;

    virtual void updatePanelPosition(double xOffset, double yOffset);
    virtual void createButtons();
    virtual void onOK() { onClose(); }

private:
    const std::string _message;
    const Point _offset;
};

} // namespace pelmora
