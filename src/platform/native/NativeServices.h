#pragma once

namespace pelmora {

class AdNetwork;
class AdvertisingId;
class Alerts;
class AppleSignIn;
class ApplicationState;
class Attribution;
class Billing;
class CrashReports;
class Device;
class Links;
class LocalNotifications;
class MailComposer;
class PushNotifications;
class Rating;
class SocialNetwork;
class WebViews;

/// The services of a phone: `platform().native->device`. Their answers and events come between frames, never from
/// inside the call that asked for them.
struct NativeServices {
    // Every host has these.
    Device* device = nullptr;
    ApplicationState* applicationState = nullptr;
    Links* links = nullptr;
    WebViews* webViews = nullptr;
    AdNetwork* ads = nullptr;

    // These are null on a device that does not support them.
    AdvertisingId* advertisingId = nullptr;
    Alerts* alerts = nullptr;
    Attribution* attribution = nullptr;
    Billing* billing = nullptr;
    CrashReports* crashReports = nullptr;
    LocalNotifications* localNotifications = nullptr;
    PushNotifications* pushNotifications = nullptr;
    MailComposer* mail = nullptr;
    Rating* rating = nullptr;
    class SocialNetwork* social = nullptr;
    class AppleSignIn* appleSignIn = nullptr;
};

} // namespace pelmora
