#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// A toast at the top that tells of a failed connection. It goes after two seconds, or at a touch anywhere.
class NoInternetDialog : public Dialog {
public:
    [[nodiscard]] bool isSuperDialog() const override { return true; }

protected:
    void build() override;
    void tweenDialog() override;
    void startDestroy() override;

private:
    std::shared_ptr<TouchButton> _catchAll;
};

} // namespace pelmora
