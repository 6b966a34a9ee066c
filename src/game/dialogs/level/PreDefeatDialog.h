#pragma once

#include "game/ui/dialogs/KapraDialog.h"

namespace pelmora {

class ChestEventPreDefeatExitDialog;
class DiamondCounter;

/// Offers more moves or time for diamonds when a level has run out. Closing it gives the level up.
class PreDefeatDialog : public KapraDialog {
public:
    void destroy() override;

protected:
    void build() override;
    void onClose() override;
    void startDestroy() override;
    void onRemove() override;

private:
    void createOffer();
    void onUseTime();
    void playOn();
    void giveUp();
    void openConfirmation();
    void closeConfirmation();

    bool _giveUpIsSelected = false;
    std::shared_ptr<TouchButton> _continueButton;
    std::shared_ptr<DiamondCounter> _diamondCounter;

    // While a chest event's level asks whether to leave, the continue button is lifted above the question.
    std::shared_ptr<ChestEventPreDefeatExitDialog> _confirmExit;
    std::shared_ptr<Sprite> _liftedLayer;
};

} // namespace pelmora
