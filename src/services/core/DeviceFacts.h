#pragma once

#include "base/Geometry.h"
#include "platform/Platform.h"
#include "platform/native/Alerts.h"
#include "platform/native/NativeServices.h"

#include <optional>

namespace pelmora {

inline const NativeServices& nativeServices() {
    return *platform().native;
}

/// The screen and its banner strip, in surface pixels.
struct ScreenFacts {
    int width = 0;
    int height = 0;
    int bannerHeight = 0;

    static ScreenFacts measure();

    [[nodiscard]] bool isPortrait() const { return width < height; }
    [[nodiscard]] bool isTablet() const;
    [[nodiscard]] Rect bannerRectAt(int y) const;
};

// Each gives nothing on a device that does not tell.
std::optional<std::string> deviceId();
std::optional<std::string> deviceModel();
std::optional<std::string> deviceOs();

/// The first two letters of the player's first language, as the device writes them; empty when it names none.
std::string deviceLanguage();

/// On a device without alerts nothing shows and the handler is never called.
void showNativeAlert(Alert alert, Alerts::Handler onClose = {});

} // namespace pelmora
