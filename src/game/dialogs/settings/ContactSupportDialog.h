#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Lets the player name a problem, and prepares a mail to support about it. It shows half a second after it is opened.
class ContactSupportDialog : public Dialog {
protected:
    void build() override;
    void startDestroy() override;

private:
    void createChoices();
    void sendMail(const std::string& reason, const std::string& description);
};

} // namespace pelmora
