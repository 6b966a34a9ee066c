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
    if (const Value::Record* chest = params["chest_event_config"].asRecord(); chest != nullptr && !chest->empty()) {
        Main::ChestEventConfig = *chest;
    }
    OVMobileUtils::setRemoteConfig(Main::REMOTE_CONFIG);
}

} // namespace pelmora
