#pragma once

#include "game/ui/dialogs/InformationDialog.h"

namespace pelmora {

/// Darkens the stage around one button and points at it. It has no button of its own: its opener closes it.
class PreboosterTipDialog : public InformationDialog {
public:
    static constexpr double SELECTION_BORDER = 12;

    // Set before `add`: the object to point at, whose pivot is its middle, and the one whose size the lit area takes.
    static inline std::weak_ptr<DisplayObject> objectOne;
    static inline std::weak_ptr<DisplayObject> objectTwo;

    using InformationDialog::InformationDialog;

    static std::shared_ptr<PreboosterTipDialog> add(std::string message, double xOffset = 0, double yOffset = 0);

    void closeSilently() { close(); }

protected:
    void build() override;
    void createDialog() override;
    void createBlackBack() override;
    void removeBlackBack() override;
    void createButtons() override {}
    void tweenDialog() override;

private:
    void pointAt(const DisplayObject& target, const DisplayObject& shape);

    std::shared_ptr<Sprite> _shades;
    Point _restingPlace;
};

} // namespace pelmora
