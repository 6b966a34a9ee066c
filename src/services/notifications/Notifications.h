#pragma once

#include "base/Object.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

class LocalNotifications;
class NotificationService;
class PushNotifications;
class ServicesStore;
enum class Permission;

/// Schedules the local notifications that call a player back, and registers the device for push.
class Notifications : public Object {
public:
    Notifications(const ServicesConfig& config, ServicesStore& store, OVMobileUtils::TokenHandler onToken,
                  OVMobileUtils::PayloadHandler onSelected)
        : _config(config), _store(store), _onToken(std::move(onToken)), _onSelected(std::move(onSelected)) {}

    void start(bool isPushOff);

    /// Asks for permission where it was never asked, and registers what is authorised.
    void registerDevice();
    [[nodiscard]] bool isRegistered() const;

    /// Replaces the series, so that it counts from now and a player who comes daily never sees it.
    void scheduleSeries();

    /// Replaces the notification that has this id.
    void schedule(int id, Milliseconds time, const std::string& title, const std::string& message);
    void cancel(int id);
    void cancelAll();

private:
    void setUpLocal();
    void setUpPush();
    void onLocalPermission(NotificationService* sender, Permission permission);
    void onPushPermission(NotificationService* sender, Permission permission);
    void onToken(PushNotifications* sender, const std::string& token);

    const ServicesConfig& _config;
    ServicesStore& _store;
    const OVMobileUtils::TokenHandler _onToken;
    const OVMobileUtils::PayloadHandler _onSelected;
    LocalNotifications* _local = nullptr;
    PushNotifications* _push = nullptr; ///< Null while push is off, too.
    bool _isPushOff = false;
};

} // namespace pelmora
