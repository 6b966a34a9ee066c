#pragma once

#include "base/Callback.h"
#include "game/cloud/GameEconomy.h"

#include <string>

namespace pelmora {

/// Runs a diamond sync and calls one of the two, once, whatever has become of the caller by then.
void afterDiamondSync(Callback onSynced, Callback onFailed);

/// One purchase for diamonds. The cloud's balance decides, so it waits for a sync, and may outlive its dialog.
///
/// Without the cloud the player is told so, and with too few diamonds the diamond shop opens. Nothing is spent then.
struct DiamondSpend {
    int price = 0;

    // What the cloud's logs are told.
    PItemType itemType{};
    int itemCount = 0;
    std::string product;
    int location = 0;
    std::string locationName;

    /// For goods that can lose their use while the sync runs. Empty means that they cannot.
    std::function<bool()> isStillWanted;

    /// Hands the goods over once they are paid for. Writing the save is up to it.
    Callback deliver;

    /// Runs last, whatever the outcome.
    Callback onEnd;

    void start() const;

private:
    void settle() const;
};

} // namespace pelmora
