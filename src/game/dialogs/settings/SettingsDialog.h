#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

class CheckBox2;
class SaveProgressElement;
class SoundsIndicators;

/// The settings of the level map: sound, language, account, support, privacy, and a fresh start.
class SettingsDialog : public Dialog {
public:
    void destroy() override;

protected:
    void build() override;

private:
    void createButtons();
    void createCheckBox();

    /// Draws, or draws anew, all that is written in the player's language.
    void showWordedParts();
    void createLabels();
    void onPermissionChanged();
    void onFbConnectTouched();
    void onFbConnected();

    /// The buttons that open a dialog rest until it has gone.
    template <class DialogType>
    void openChild();

    std::shared_ptr<SoundsIndicators> _switches;
    std::shared_ptr<SaveProgressElement> _account;
    std::shared_ptr<CheckBox2> _checkBox;
    std::shared_ptr<Sprite> _wordedParts;
};

} // namespace pelmora
