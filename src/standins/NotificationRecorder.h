#pragma once

#include "platform/native/Notifications.h"
#include "standins/StandIn.h"

#include <vector>

namespace pelmora {

/// Keeps the scheduled notifications, the permission and the push token in the data folder. It never shows one, so it
/// grants the permission without troubling the player.
class NotificationRecorder : public StandIn {
public:
    struct Faults {
        bool deniesPermission = false;
        bool failsRegistration = false;
    };

    NotificationRecorder();
    ~NotificationRecorder() override;

    Faults faults;

    [[nodiscard]] LocalNotifications& local();
    [[nodiscard]] PushNotifications& push();

    /// By rising id.
    [[nodiscard]] std::vector<LocalNotification> scheduled() const;

private:
    template <class Service>
    class Permitted;
    class Local;
    class Push;

    /// One write for all the changes of a frame.
    void saveSoon();

    KeyValueStore& _store;
    const std::unique_ptr<Local> _local;
    const std::unique_ptr<Push> _push;
    bool _isSavePending = false;
};

} // namespace pelmora
