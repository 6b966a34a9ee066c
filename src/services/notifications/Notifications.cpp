/*
 * Connects the game to the native local and push notification services, either of which may be
 * absent. start must come first, because it fetches both services and attaches their listeners;
 * until then the other methods find null pointers and do nothing. Permission answers and push
 * tokens come back later as events, and lead to registering the device and to storing the token.
 * Local notifications are scheduled by id, so that a later one can take the place of an earlier
 * one.
 */
#include "services/notifications/Notifications.h"

#include "base/Diagnostics.h"
#include "platform/Dates.h"
#include "platform/native/Notifications.h"
#include "services/core/DeviceFacts.h"
#include "services/core/ServicesStore.h"
#include "services/core/WallClock.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

// The local service and the push service are set up with this same channel id and name.
constexpr const char* CHANNEL_ID = "default";
constexpr const char* CHANNEL_NAME = "Default";
constexpr const char* LARGE_ICON = "assets/notifications/largeIcon.png";
constexpr const char* LOCAL_SOUND = "assets/notifications/notification";
constexpr const char* PUSH_SOUND = "assets/notifications/notification.mp3";
constexpr const char* PUSH_KIND = "gcm";

bool isAuthorized(const NotificationService* service) {
    return service != nullptr && service->permission() == Permission::Authorized;
}

// Only an undetermined permission leads to a question. A denied one is just traced, so the player
// is not asked again from here.
void registerOrAsk(NotificationService& service, std::string_view name) {
    switch (service.permission()) {
    case Permission::Authorized:
        trace(fmt::format("{} notifications: authorised", name));
        service.registerDevice();
        break;
    case Permission::NotDetermined:
        trace(fmt::format("{} notifications: not determined", name));
        service.requestPermission();
        break;
    case Permission::Denied:
        trace(fmt::format("{} notifications: denied", name));
        break;
    }
}

// The lambda keeps the pointer and not a copy of the text, so `type` must outlive the listener, as
// a string literal does.
auto localTracer(const char* type) {
    return [type](LocalNotifications*, const LocalNotification& notification) {
        trace(fmt::format("Notification {}::[{}]::{}", type, notification.id, notification.payload));
    };
}

auto pushTracer(const char* type) {
    return [type](PushNotifications*, const PushMessage& message) {
        trace(fmt::format("Push notification {}, state: {}, started the game: {}", type, message.applicationState,
                          message.hasStartedGame));
        trace(message.payload);
    };
}

} // namespace

void Notifications::start(bool isPushOff) {
    _isPushOff = isPushOff;
    _local = nativeServices().localNotifications;
    // Keeping null here makes the other methods skip push without asking about the switch again.
    _push = isPushOff ? nullptr : nativeServices().pushNotifications;
    if (_local != nullptr) {
        setUpLocal();
    }
    if (_push != nullptr) {
        setUpPush();
    }
    // This looks at the native service and not at _push, so local notifications are still
    // registered below when push exists but is switched off.
    if (_local == nullptr || nativeServices().pushNotifications == nullptr) {
        return;
    }
    if (isAuthorized(_local)) {
        _local->registerDevice();
    }
    const bool asksAtStart = _config.notifications && _config.notifications->autoregister;
    if (isAuthorized(_push)) {
        _push->registerDevice();
    } else if (_push != nullptr && asksAtStart && _push->permission() == Permission::NotDetermined) {
        registerDevice();
    }
}

void Notifications::setUpLocal() {
    // The listeners go on before setUp, so that an event raised during it already finds them.
    _local->receivedEvent.addListener(this, localTracer("received"));
    _local->selectedEvent.addListener(this, localTracer("selected"));
    _local->setUp({CHANNEL_ID, CHANNEL_NAME});
}

void Notifications::setUpPush() {
    _push->tokenEvent.addListener(this, &Notifications::onToken);
    _push->registrationFailedEvent.addListener(this, [](PushNotifications*, const std::string& reason) {
        trace("Registration for notifications failed: " + reason);
    });
    _push->receivedEvent.addListener(this, pushTracer("received"));
    _push->selectedEvent.addListener(this, pushTracer("selected"));
    // A second listener beside the tracer: it passes the payload on only if it parses as JSON and
    // a handler was given.
    _push->selectedEvent.addListener(this, [this](PushNotifications*, const PushMessage& message) {
        if (const auto payload = valueFromJson(message.payload); payload && _onSelected) {
            _onSelected(*payload);
        }
    });
    if (!_push->supportsKind(PUSH_KIND)) {
        trace("Push notifications not supported");
        return;
    }
    _push->setUp({.kind = PUSH_KIND,
                  .senderId = _config.pushsenderid.value_or(""),
                  .isShownInForeground = true,
                  .channel = {CHANNEL_ID, CHANNEL_NAME, PUSH_SOUND}});
}

void Notifications::registerDevice() {
    if (_local != nullptr) {
        // Listening starts before the question is put, so that the answer cannot be missed.
        _local->permissionChangedEvent.addListener(this, &Notifications::onLocalPermission);
        registerOrAsk(*_local, "Local");
    }
    if (_push != nullptr) {
        _push->permissionChangedEvent.addListener(this, &Notifications::onPushPermission);
        registerOrAsk(*_push, "Push");
    }
}

bool Notifications::isRegistered() const {
    // This tells whether permission is granted, not whether a token has arrived. With push off,
    // the local permission alone decides; a missing service counts as not authorised.
    return isAuthorized(_local) && (_isPushOff || isAuthorized(_push));
}

void Notifications::onLocalPermission(NotificationService* sender, Permission permission) {
    if (permission == Permission::Authorized) {
        _local->registerDevice();
    }
    // A permission given for local notifications is taken to register push too.
    onPushPermission(sender, permission);
}

void Notifications::onPushPermission(NotificationService*, Permission permission) {
    // The local event is passed on to this method as well, so _push may be null here while push is
    // off.
    if (permission == Permission::Authorized && _push != nullptr) {
        _push->registerDevice();
    }
}

void Notifications::onToken(PushNotifications*, const std::string& token) {
    // Whoever has the token can address the device, so it stays out of the console.
    trace("Registered for push notifications");
    // Saved before the handler runs, so the handler already finds the token in the store.
    _store.set(saved::DEVICE_TOKEN, token);
    _store.saveData();
    if (_onToken) {
        _onToken(token);
    }
}

void Notifications::scheduleSeries() {
    if (!_config.notifications) {
        return;
    }
    const NotificationsConfig& series = *_config.notifications;
    // Days and texts are paired by position and the surplus is left out: three days with two texts
    // make two notifications.
    for (std::size_t i = 0; i < std::min(series.days.size(), series.texts.size()); ++i) {
        // By the calendar, so that the clock time holds across a change to or from summer time.
        CalendarTime time = localTimeOf(wallclock::now());
        // Each entry counts from now, not from the entry before it. The day may pass the end of
        // the month, as in 30 + 3 = 33, so momentOfLocal has to accept such a day.
        time.day += series.days[i];
        // The id depends only on the position, so the next call replaces the same entries instead
        // of adding to them.
        schedule(OVMobileUtils::NOT_INVITATION + static_cast<int>(i), momentOfLocal(time), series.title,
                 series.texts[i]);
    }
}

void Notifications::schedule(int id, Milliseconds time, const std::string& title, const std::string& message) {
    if (_local != nullptr) {
        // The earlier notification with this id goes first, so that at most the new one remains
        // under it.
        _local->cancel(id);
        _local->schedule({id, time, title, message, LARGE_ICON, LOCAL_SOUND});
    }
}

void Notifications::cancel(int id) {
    if (_local != nullptr) {
        _local->cancel(id);
    }
}

void Notifications::cancelAll() {
    if (_local != nullptr) {
        _local->cancelAll();
    }
}

} // namespace pelmora
