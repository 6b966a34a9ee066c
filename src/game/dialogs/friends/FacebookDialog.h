#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

class CheckBox2;

/// Invites the player to connect to the social network for a gift. A tick stops the invitations.
class FacebookDialog : public Dialog {
protected:
    void build() override;
    void onClose() override;

private:
    std::shared_ptr<CheckBox2> _checkBox;
};

} // namespace pelmora
