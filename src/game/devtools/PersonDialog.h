#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

class CheckBox;

/// Asks which developer is at work. It stays until one has been chosen and saved.
class PersonDialog : public Dialog {
public:
    /// The names of the settings, with the id of the released levels in seventh place.
    static std::vector<std::string> PERSON_IDS();

    /// Makes a box the one choice.
    void onDeviceTouch(CheckBox* checkBox);

    void destroy() override;

protected:
    void build() override;

private:
    void onSave();
    void showError();

    std::vector<std::shared_ptr<CheckBox>> _boxes;
    std::shared_ptr<CheckBox> _choice;
    std::shared_ptr<TextField> _errorLabel;
};

} // namespace pelmora
