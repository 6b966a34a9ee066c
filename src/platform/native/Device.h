#pragma once

#include "base/Numbers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelmora {

class Picture;

/// What a device says about itself.
struct DeviceInfo {
    std::string uniqueId;
    std::string name;
    std::string brand;
    std::string manufacturer;
    std::string device;
    std::string model;
    std::string yearClass;
    std::string product;
    std::string osName;
    std::string osVersion;
    std::string osType;
};

/// Facts of the device and of the runtime that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// Nothing on a device that does not tell.
    [[nodiscard]] virtual std::optional<DeviceInfo> info() const = 0;

    /// The player's languages, best first: "pt-BR", "en". May be empty.
    [[nodiscard]] virtual std::vector<std::string> preferredLanguages() const = 0;

    /// The runtime's own language code: "pt".
    [[nodiscard]] virtual std::string languageCode() const = 0;

    /// The operating system as the runtime names it; empty when it does not.
    [[nodiscard]] virtual std::string operatingSystem() const = 0;
    [[nodiscard]] virtual std::string runtimeVersion() const = 0;

    /// Surface pixels per inch; 0 when unknown.
    [[nodiscard]] virtual double screenDensity() const = 0;

    /// An amount with its currency symbol, as the first preferred language writes it.
    [[nodiscard]] virtual std::string formatCurrency(double amount) const = 0;

    [[nodiscard]] virtual bool isJailbroken() const = 0;

    /// Keeps the screen on, or lets the device idle as usual.
    virtual void setKeepAwake(bool isAwake) = 0;
};

/// Helps the game across a stay in the background, whose events come through `Input`.
class ApplicationState {
public:
    virtual ~ApplicationState() = default;

    virtual void repairBlackScreen() = 0;

    /// Covers the whole screen with a picture that needs no drawing context.
    virtual void addOverlay(std::shared_ptr<Picture> picture) = 0;
    virtual void removeOverlay() = 0;
};

/// The id by which advertisers know the device.
class AdvertisingId {
public:
    using Handler = std::function<void(const std::string& id, bool isTrackingLimited)>;

    virtual ~AdvertisingId() = default;

    virtual void request(Handler onAnswer) = 0;
};

struct CrashReport {
    std::string name;
    std::string reason;
    std::string report;
    Milliseconds timestamp = 0;
};

/// Knows whether the previous run crashed.
class CrashReports {
public:
    virtual ~CrashReports() = default;

    /// Gives each report once.
    virtual std::optional<CrashReport> takePendingReport() = 0;
};

} // namespace pelmora
