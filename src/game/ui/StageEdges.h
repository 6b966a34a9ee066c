#pragma once

#include "framework/device/DeviceAdapt.h"
#include "game/app/AppContext.h"
#include "game/app/Application.h"
#include "game/app/Main.h"

// The edges that layouts hang from, in design pixels from the top of the stage.

namespace pelmora {

/// Below the top safe zone.
inline double safeTop() {
    return DeviceAdapt::deAdaptsize(Main::safeZoneTop);
}

/// Above the banner and the bottom safe zone.
inline double safeBottom() {
    return DeviceAdapt::deAdaptsize(Main::stageHeight - app().bottomAdHeight() - Main::safeZoneBottom);
}

inline double stageBottom() {
    return DeviceAdapt::deAdaptsize(Main::stageHeight);
}

/// The top of the plates that count stars, diamonds and keys.
inline double platesTop() {
    return safeTop() + 24;
}

} // namespace pelmora
