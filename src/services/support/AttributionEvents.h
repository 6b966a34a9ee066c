#pragma once

#include "platform/Value.h"

namespace pelmora {

class Attribution;
class Privacy;
struct ServicesConfig;

/// Tells the attribution service of the player's milestones, once the player has accepted the privacy policy.
class AttributionEvents {
public:
    AttributionEvents(const ServicesConfig& config, const Privacy& privacy) : _config(config), _privacy(privacy) {}

    void start() const;

    void registerLevelAchieved(int level) const;
    void registerTutorialComplete() const;
    void registerPlayerId(const std::string& playerId) const;

    /// Null stands for no parameters.
    void registerEvent(const std::string& name, const Value& parameters) const;

private:
    /// Null when there is none, or nothing may be told yet.
    [[nodiscard]] Attribution* service() const;
    void track(const std::string& name, const std::string& parameters) const;

    const ServicesConfig& _config;
    const Privacy& _privacy;
};

} // namespace pelmora
