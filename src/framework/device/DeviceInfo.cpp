/*
 * Looks a screen up by its pixel size in a fixed table and derives orientation, device kind, safe
 * areas and banner places from the entry found. init does this in one pass on the single shared
 * record that current hands out, and ends with initSafeZone, which turns the portrait insets into
 * stage units. The order matters: the safe rectangles and the size must be stored before
 * initSafeZone reads them.
 */
#include "framework/device/DeviceInfo.h"

#include "base/Diagnostics.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace pelmora {

namespace {

/// Insets are in pixels: `notch` is cut from the top, `homeBar` from the bottom of an upright screen.
struct KnownScreen {
    int longSide = 0;
    int shortSide = 0;
    // Pixels per banner unit; it also decides the two RETINA flags.
    int density = 2;
    bool isTablet = false;
    double notch = 0;
    double homeBar = 0;
    double landscapeHomeBar = 0;
};

// Both sides must match exactly, the longer one first. The tablets listed have no notch, so
// IPHONEX stays false for them.
constexpr std::array KNOWN_SCREENS{
    KnownScreen{480, 320, 1},
    KnownScreen{1024, 768, 1, true},
    KnownScreen{2048, 1536, 2, true},
    KnownScreen{2224, 1668, 2, true},
    KnownScreen{2160, 1620, 2, true},
    KnownScreen{2732, 2048, 2, true, 0, 40, 40},
    KnownScreen{2388, 1668, 2, true, 0, 40, 40},
    KnownScreen{2208, 1242, 3},
    KnownScreen{2001, 1125, 3},
    KnownScreen{1472, 828, 3},
    KnownScreen{2436, 1125, 3, false, 132, 102, 63},
    KnownScreen{2688, 1242, 3, false, 132, 102, 63},
    KnownScreen{1792, 828, 2, false, 88, 68, 42},
    KnownScreen{1624, 750, 2, false, 88, 68, 42},
};

// Multiplied by the density to give pixels: 50 * 3 = 150 on a triple-density phone, 90 * 2 = 180
// on a double-density tablet.
constexpr int PHONE_BANNER_HEIGHT = 50;
constexpr int TABLET_BANNER_HEIGHT = 90;

/// A screen that is not listed counts as a plain double-density phone.
KnownScreen screenOf(int longSide, int shortSide) {
    const auto found = std::ranges::find_if(KNOWN_SCREENS, [&](const KnownScreen& screen) {
        return screen.longSide == longSide && screen.shortSide == shortSide;
    });
    return found == KNOWN_SCREENS.end() ? KnownScreen{longSide, shortSide} : *found;
}

Rect portraitSafeRect(const KnownScreen& screen) {
    return Rect::fromEdges(0, screen.notch, screen.shortSide, screen.longSide - screen.homeBar);
}

// The notch is cut from both ends, so the area holds whichever way the screen is turned. For 2436
// x 1125 it runs from 132 to 2304 across and from 0 to 1062 down.
Rect landscapeSafeRect(const KnownScreen& screen) {
    return Rect::fromEdges(screen.notch, 0, screen.longSide - screen.notch, screen.shortSide - screen.landscapeHomeBar);
}

} // namespace

DeviceInfo& DeviceInfo::current() {
    static DeviceInfo info;
    return info;
}

void DeviceInfo::init(int screenWidth, int screenHeight, double stageHeight) {
    *this = {};
    WIDTH = screenWidth;
    HEIGHT = screenHeight;
    trace(fmt::format("Width: {} , Height: {}", WIDTH, HEIGHT));
    ORIENTATION = WIDTH < HEIGHT ? Orientation::Portrait : Orientation::Landscape;

    // Sorting the sides lets one table entry serve both orientations.
    const KnownScreen screen = screenOf(std::max(WIDTH, HEIGHT), std::min(WIDTH, HEIGHT));
    RETINA = screen.density >= 2;
    RETINA_X3 = screen.density == 3;
    TABLET = screen.isTablet;
    IPHONEX = isiPhoneX = screen.notch > 0;
    if (TABLET) {
        IPADPRO_SAFERECT_PORTRAIT = portraitSafeRect(screen);
        IPADPRO_SAFERECT_LANDSCAPE = landscapeSafeRect(screen);
    } else if (IPHONEX) {
        IPHONEX_SAFERECT_PORTRAIT = portraitSafeRect(screen);
        IPHONEX_SAFERECT_LANDSCAPE = landscapeSafeRect(screen);
    }

    BANNERAD_WIDTH = WIDTH;
    BANNERAD_HEIGHT = (TABLET ? TABLET_BANNER_HEIGHT : PHONE_BANNER_HEIGHT) * screen.density;
    // Banners keep clear of the insets above and below, but span the full width even where a notch
    // cuts into the side.
    const Rect safe = ORIENTATION == Orientation::Portrait ? portraitSafeRect(screen) : landscapeSafeRect(screen);
    BANNERAD_TOP_RECT = Rect::fromEdges(0, safe.y, WIDTH, safe.y + BANNERAD_HEIGHT);
    BANNERAD_BOTTOM_RECT = Rect::fromEdges(0, safe.bottom() - BANNERAD_HEIGHT, WIDTH, safe.bottom());

    // Short side over long side: 1536 / 2048 = 0.75 is no phone, 320 / 480 = 0.67 is a phone, and
    // 1125 / 2436 = 0.46 is a long phone too.
    const double proportion = static_cast<double>(screen.shortSide) / screen.longSide;
    isPhone = proportion < 0.7;
    isPhoneLong = proportion < 0.6;
    initSafeZone(stageHeight);
}

// At most one portrait rectangle is set, and none before init, so the zones then stay zero and
// nothing is divided by a zero HEIGHT. With a stage 1218 high on a 2436 pixel screen a unit is two
// pixels: insets of 132 and 102 become 66 and 51.
void DeviceInfo::initSafeZone(double stageHeight) {
    safeZoneTop = safeZoneBottom = 0;
    const auto& safe = IPADPRO_SAFERECT_PORTRAIT ? IPADPRO_SAFERECT_PORTRAIT : IPHONEX_SAFERECT_PORTRAIT;
    if (safe && WIDTH <= HEIGHT) {
        const double unitsPerPixel = stageHeight / HEIGHT;
        safeZoneTop = safe->y * unitsPerPixel;
        safeZoneBottom = (HEIGHT - safe->bottom()) * unitsPerPixel;
    }
}

bool DeviceInfo::isDesktopOS(std::string_view systemName) {
    return systemName.find("Windows 10") != std::string_view::npos ||
           systemName.find("Mac OS 10") != std::string_view::npos;
}

} // namespace pelmora
