#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pelmora {

class CrossPromotion;
class InAppStore;
class ServicesStore;
struct AdPolicy;
struct PlacementRule;

/// Decides whether a fullscreen ad comes now, and answers every request exactly once.
class FullscreenAds {
public:
    using Handler = std::function<void(bool wasShown)>;

    FullscreenAds(AdPolicy& policy, ServicesStore& store, const InAppStore& inAppStore, CrossPromotion& promotion)
        : _policy(policy), _store(store), _inAppStore(inAppStore), _promotion(promotion) {}

    /// Before the remote configuration is ready the request is held, in place of any earlier one.
    void show(const std::string& placement, Handler onAnswer);

    void releaseHeldRequest();
    void dropHeldRequest();
    void disable();

private:
    struct Request {
        std::string placement;
        Handler onAnswer;

        void answer(bool wasShown) const;
    };

    void decide(const Request& request);
    [[nodiscard]] bool isDue(const PlacementRule& rule) const;
    void serve(const Request& request, const PlacementRule& rule);
    void stampLastAd();

    AdPolicy& _policy;
    ServicesStore& _store;
    const InAppStore& _inAppStore;
    CrossPromotion& _promotion;
    std::optional<Request> _held;
};

} // namespace pelmora
