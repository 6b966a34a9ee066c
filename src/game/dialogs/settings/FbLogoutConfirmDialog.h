#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Asks whether to log out of the social network.
class FbLogoutConfirmDialog : public Dialog {
public:
    /// One of the two runs, once. Either may be empty.
    FbLogoutConfirmDialog(Callback onLogout, Callback onCancel)
        : _onLogout(std::move(onLogout)), _onCancel(std::move(onCancel)) {}

protected:
    void build() override;
    void onClose() override { answer(_onCancel); }

private:
    void answer(const Callback& action);

    const Callback _onLogout;
    const Callback _onCancel;
};

} // namespace pelmora
