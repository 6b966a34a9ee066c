/*
 * Interfaces for notifications that the device schedules itself and for those pushed to it. Both
 * inherit permission and registration from one base, so code that only deals with these can work
 * on either kind. Each then adds its own setup and its own received and selected events, whose
 * contents differ.
 */
#pragma once

#include "base/EventSender.h"
#include "base/Numbers.h"

#include <string>

namespace pelmora {

enum class Permission { NotDetermined, Authorized, Denied };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string sound;
};

/// What local and push notifications share: the player allows them, and then the game registers.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    [[nodiscard]] virtual Permission permission() const = 0;
    // Returns nothing; a `Permission` reaches listeners through `permissionChangedEvent`.
    virtual void requestPermission() = 0;
    virtual void registerDevice() = 0;

    EventSender<NotificationService, Permission> permissionChangedEvent{this};
};

struct LocalNotification {
    // The number that `cancel` takes, so two notifications that are to be cancelled separately
    // need different ids.
    int id = 0;
    Milliseconds time = 0;
    std::string title;
    std::string message;
    std::string largeIcon;
    std::string sound;
    std::string payload;
};

class LocalNotifications : public NotificationService {
public:
    virtual void setUp(const NotificationChannel& channel) = 0;
    virtual void schedule(const LocalNotification& notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;

    // Both events carry the whole notification, so a listener has its id and payload at hand
    // without keeping a list.
    EventSender<LocalNotifications, LocalNotification> receivedEvent{this};
    EventSender<LocalNotifications, LocalNotification> selectedEvent{this};
};

struct PushOptions {
    std::string kind;
    std::string senderId;
    bool isShownInForeground = false;
    NotificationChannel channel;
};

// Has no id, title or message, unlike a local notification; what the game is to act on must be in
// the payload.
struct PushMessage {
    std::string applicationState;
    bool hasStartedGame = false;
    std::string payload;
};

class PushNotifications : public NotificationService {
public:
    // Const and independent of the options, so a kind can be tested before it is put into
    // `PushOptions`.
    [[nodiscard]] virtual bool supportsKind(const std::string& kind) const = 0;
    virtual void setUp(const PushOptions& options) = 0;

    /// Carries the token, when it is first given and whenever it changes.
    EventSender<PushNotifications, std::string> tokenEvent{this};
    EventSender<PushNotifications, std::string> registrationFailedEvent{this};
    EventSender<PushNotifications, PushMessage> receivedEvent{this};
    EventSender<PushNotifications, PushMessage> selectedEvent{this};
};

} // namespace pelmora
