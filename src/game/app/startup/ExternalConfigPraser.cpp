#include "game/app/startup/ExternalConfigPraser.h"

#include "game/app/Main.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

void ExternalConfigPraser::parseConfig(const Value& result) {
    const Value& params = result["params"];
    if (params.isNull()) {
        return;
    }
    Main::REMOTE_CONFIG = params[Main::isIOS ? "config_ios" : "config_android"];
    // Even an empty chest part replaces the last one: that is how the event is called off.
    if (const Value& chest = params["chest_event_config"]; !chest.isNull()) {
        Main::ChestEventConfig = chest;
    }
    OVMobileUtils::setRemoteConfig(Main::REMOTE_CONFIG);
}

} // namespace pelmora
