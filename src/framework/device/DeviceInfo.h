#pragma once

#include "base/Geometry.h"

#include <optional>
#include <string_view>

namespace pelmora {

/// What is known of a phone's or tablet's screen from its size alone: banner places and safe areas.
///
/// All is zero until `init`, which the game does not call: its layouts get their safe zones from the host.
struct DeviceInfo {
    enum class Orientation { Portrait, Landscape };

    static DeviceInfo& current();

    /// Takes the screen's size in pixels and the stage's height in stage units.
    void init(int screenWidth, int screenHeight, double stageHeight);
    void initSafeZone(double stageHeight);
    void initSaveZone(double stageHeight) { initSafeZone(stageHeight); }

    [[nodiscard]] static bool isDesktopOS(std::string_view systemName);

    int WIDTH = 0;
    int HEIGHT = 0;
    Orientation ORIENTATION = Orientation::Portrait;

    bool RETINA = false;
    bool RETINA_X3 = false;
    bool TABLET = false;
    bool IPHONEX = false;
    std::optional<Rect> IPHONEX_SAFERECT_PORTRAIT;
    std::optional<Rect> IPHONEX_SAFERECT_LANDSCAPE;
    std::optional<Rect> IPADPRO_SAFERECT_PORTRAIT;
    std::optional<Rect> IPADPRO_SAFERECT_LANDSCAPE;

    int BANNERAD_WIDTH = 0;
    int BANNERAD_HEIGHT = 0;
    std::optional<Rect> BANNERAD_TOP_RECT;
    std::optional<Rect> BANNERAD_BOTTOM_RECT;

    bool isPhone = false;
    bool isPhoneLong = false;
    bool isiPhoneX = false;
    double safeZoneTop = 0;
    double safeZoneBottom = 0;
};

} // namespace pelmora
