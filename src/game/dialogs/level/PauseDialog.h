#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

class CrossPromoIcon;
class SoundsIndicators;

/// The pause of a level: the sound and hint settings, support, and the ways back, out and to a new try.
class PauseDialog : public Dialog {
public:
    void destroy() override;

protected:
    void build() override;
    void onRemove() override;

private:
    void createSettings();
    void createButton(const char* back, const char* icon, Point centre, void (PauseDialog::*action)());
    void showHintTime();
    void onHintTime();
    void onSupport();
    void onMenu();
    void onRetry();

    bool _shouldGameRestart = false;
    bool _isHintSettingsChanged = false;
    std::shared_ptr<SoundsIndicators> _switches;
    std::shared_ptr<TouchButton> _hintButton;
    std::shared_ptr<Sprite> _hintText;
    std::shared_ptr<CrossPromoIcon> _crossPromo;
};

} // namespace pelmora
