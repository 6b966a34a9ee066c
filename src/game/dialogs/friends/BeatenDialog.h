#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Lists up to four friends who have just passed the player on the map.
class BeatenDialog : public Dialog {
public:
    /// For developers it shows made-up friends.
    explicit BeatenDialog(bool isDebug = false) : _isDebug(isDebug) {}

protected:
    void build() override;
    [[nodiscard]] double getPhoneScale() const override { return 1.15; }

private:
    void createRows();

    const bool _isDebug;
};

} // namespace pelmora
