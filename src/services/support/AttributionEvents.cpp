/*
 * Passes the player's milestones on to the attribution service. The events and the player id go
 * through service(), which asks for the privacy consent anew at each call. What is registered
 * before the consent is dropped and not kept for later, so a caller that needs it told must
 * register it again.
 */
#include "services/support/AttributionEvents.h"

#include "base/Diagnostics.h"
#include "platform/Settings.h"
#include "platform/native/Attribution.h"
#include "services/ServicesConfig.h"
#include "services/core/DeviceFacts.h"
#include "services/privacy/Privacy.h"

namespace pelmora {

void AttributionEvents::start() const {
    if (Attribution* attribution = nativeServices().attribution) {
        // A config without a sender id passes an empty string.
        attribution->start({.developerKey = platform().settings->attributionKey,
                            .uninstallSenderId = _config.pushsenderid.value_or(""),
                            .collectsDeviceId = false,
                            .collectsImei = false});
    }
}

// Reaching level 12 sends a JSON record whose af_level is 12.
void AttributionEvents::registerLevelAchieved(int level) const {
    track("af_level_achieved", toJson(Value::Record{{"af_level", level}}));
}

void AttributionEvents::registerTutorialComplete() const {
    track("af_tutorial_completion", "");
}

void AttributionEvents::registerPlayerId(const std::string& playerId) const {
    if (Attribution* attribution = service()) {
        attribution->setCustomerUserId(playerId);
    }
}

void AttributionEvents::registerEvent(const std::string& name, const Value& parameters) const {
    // Checked here as well as in track(), so that the trace does not report an event that is then
    // dropped.
    if (service() == nullptr) {
        return;
    }
    const std::string json = parameters.isNull() ? "" : toJson(parameters);
    trace("Register attribution event [" + name + (json.empty() ? "] without params" : "] with params " + json));
    track(name, json);
}

Attribution* AttributionEvents::service() const {
    return _privacy.isAccepted() ? nativeServices().attribution : nullptr;
}

// A missing service makes this a silent no-op, so callers need no check of their own.
void AttributionEvents::track(const std::string& name, const std::string& parameters) const {
    if (Attribution* attribution = service()) {
        attribution->trackEvent(name, parameters);
    }
}

} // namespace pelmora
