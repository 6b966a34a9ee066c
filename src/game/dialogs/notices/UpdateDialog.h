#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Announces a newer version of the game. A forced update has no close button.
class UpdateDialog : public Dialog {
public:
    explicit UpdateDialog(int updateVersion, bool isForce = false) : _updateVersion(updateVersion), _isForce(isForce) {}

    /// Whether a newer version is known that is forced, or that the player has not skipped.
    static bool isDue();

protected:
    void build() override;
    void onClose() override;

private:
    void onUpdate();

    const int _updateVersion;
    const bool _isForce;
};

} // namespace pelmora
