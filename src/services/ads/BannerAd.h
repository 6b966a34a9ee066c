#pragma once

#include "base/Callback.h"
#include "base/Geometry.h"
#include "platform/Time.h"

#include <optional>

namespace pelmora {

struct AdPolicy;

/// The banner at the screen's edge: it waits for the remote configuration, and then for the ad network.
class BannerAd : public Object {
public:
    explicit BannerAd(AdPolicy& policy) : _policy(policy) {}

    /// At the top when the rectangle's y is 0, else at the bottom.
    void show(const Rect& rect);
    void hide();
    void disable();

    // Make room for something else without changing whether a banner is wanted.
    void hideForNow();
    void showAgain();

    // For a request that came before the remote configuration.
    void showWaiting();
    void stopWaiting() { _isWaiting = false; }

private:
    bool showIfReady();
    void startPolling();
    void stopPolling();

    AdPolicy& _policy;
    std::optional<Rect> _wantedRect;
    bool _isWaiting = false;
    Time::TimerId _pollTimer = 0;
    int _pollCount = 0; ///< Of the whole run.
};

} // namespace pelmora
