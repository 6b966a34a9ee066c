#pragma once

#include "platform/native/Device.h"
#include "standins/StandIn.h"

namespace pelmora {

class Image;

/// The computer as the game's device. It tells nothing about its owner: its ids are made up at the first start.
class StandInDevice : public StandIn,
                      public Device,
                      public ApplicationState,
                      public AdvertisingId,
                      public CrashReports {
public:
    /// In the application storage: a crash's name, its reason on the second line, and then its report. A host may write
    /// it from a signal handler.
    static constexpr const char* CRASH_FILE = "crash-report.txt";

    StandInDevice(std::vector<std::string> languages, std::function<void(bool)> keepAwake)
        : _languages(std::move(languages)), _keepAwake(std::move(keepAwake)) {}

    void setInfo(std::optional<DeviceInfo> info) { _info = std::move(info); }
    void setLanguages(std::vector<std::string> languages) { _languages = std::move(languages); }

    [[nodiscard]] std::optional<DeviceInfo> info() const override { return _info; }
    [[nodiscard]] std::vector<std::string> preferredLanguages() const override { return _languages; }
    [[nodiscard]] std::string languageCode() const override;
    [[nodiscard]] std::string operatingSystem() const override { return "Linux"; }
    [[nodiscard]] std::string runtimeVersion() const override { return "desktop"; }
    [[nodiscard]] double screenDensity() const override;
    [[nodiscard]] std::string formatCurrency(double amount) const override;
    [[nodiscard]] bool isJailbroken() const override { return false; }
    void setKeepAwake(bool isAwake) override;

    void repairBlackScreen() override;
    void addOverlay(std::shared_ptr<Picture> picture) override;
    void removeOverlay() override;

    void request(AdvertisingId::Handler onAnswer) override;

    std::optional<CrashReport> takePendingReport() override;

protected:
    void build() override;

private:
    std::vector<std::string> _languages;
    const std::function<void(bool)> _keepAwake;
    std::optional<DeviceInfo> _info;
    std::weak_ptr<Image> _overlay;
};

} // namespace pelmora
