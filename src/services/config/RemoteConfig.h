#pragma once

#include "base/Object.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

class Services;
struct WebResponse;

/// Applies the maker's remote configuration to the other services, and releases what waited for it.
class RemoteConfig : public Object {
public:
    RemoteConfig(Services& services, OVMobileUtils::UpdateHandler onUpdate)
        : _services(services), _onUpdate(std::move(onUpdate)) {}

    /// Anything but a record says that no configuration could be had. A key of the wrong type counts as absent.
    void apply(const Value& answer);

    /// Asks the configuration web server, for a game without a cloud database. At most once an hour.
    void fetch();

    [[nodiscard]] const Value& gameData() const { return _gameData; }
    [[nodiscard]] bool showsHiddenProducts() const { return _showsHiddenProducts; }

private:
    void applyAdKeys(const Value& answer);
    void checkForUpdate(const Value& answer);
    void showUpdateAlert(bool isForced);
    void checkForNewLevels(const Value& answer);
    void carryOn();
    void onFetched(const WebResponse& response);

    Services& _services;
    const OVMobileUtils::UpdateHandler _onUpdate;
    Value _gameData = Value::Record{};
    bool _showsHiddenProducts = false;
    Milliseconds _lastConfigTime = 0;
};

} // namespace pelmora
