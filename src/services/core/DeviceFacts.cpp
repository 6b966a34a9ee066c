/*
 * Reads facts about the screen and the device from the platform on each call and keeps none of
 * them, so a caller that needs a steady value has to store it. Device details the platform does
 * not give come back as empty optionals.
 */
#include "services/core/DeviceFacts.h"

#include "base/Diagnostics.h"
#include "base/Text.h"
#include "platform/Graphics.h"
#include "platform/native/AdNetwork.h"
#include "platform/native/Device.h"

#include <fmt/format.h>

namespace pelmora {

ScreenFacts ScreenFacts::measure() {
    const int width = platform().graphics->surfaceWidth();
    const int height = platform().graphics->surfaceHeight();
    trace(fmt::format("Screen size: {} x {}", width, height));
    return {width, height, standardBannerHeight(height, nativeServices().device->screenDensity())};
}

bool ScreenFacts::isTablet() const {
    constexpr double WIDEST_PHONE = 0.7;
    // Shorter side by longer side, so turning the device changes nothing: 1536 x 2048 gives 0.75,
    // a tablet, and 1080 x 1920 gives 0.56, a phone. Without the cast, integer division would give
    // 0 for all but square screens.
    return static_cast<double>(std::min(width, height)) / std::max(width, height) > WIDEST_PHONE;
}

Rect ScreenFacts::bannerRectAt(int y) const {
    return {0, static_cast<double>(y), static_cast<double>(width), static_cast<double>(bannerHeight)};
}

std::optional<std::string> deviceId() {
    const auto info = nativeServices().device->info();
    // An id of eight zeros counts as no id.
    return info && info->uniqueId != "00000000" ? std::optional(info->uniqueId) : std::nullopt;
}

std::optional<std::string> deviceModel() {
    const auto info = nativeServices().device->info();
    return info ? std::optional(info->manufacturer + " " + info->product) : std::nullopt;
}

std::optional<std::string> deviceOs() {
    const auto info = nativeServices().device->info();
    return info ? std::optional(info->osName + " " + info->osVersion) : std::nullopt;
}

std::string deviceLanguage() {
    const auto languages = nativeServices().device->preferredLanguages();
    return languages.empty() ? "" : firstLetters(languages.front(), 2);
}

void showNativeAlert(Alert alert, Alerts::Handler onClose) {
    if (Alerts* alerts = nativeServices().alerts) {
        alerts->show(std::move(alert), std::move(onClose));
    }
}

} // namespace pelmora
