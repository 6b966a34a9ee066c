/*
 * Works out the height of a banner from the screen's height and density.
 */
#include "platform/native/AdNetwork.h"

#include "base/Numbers.h"

#include <cmath>

namespace pelmora {

int standardBannerHeight(int screenHeight, double density) {
    constexpr double UNITS_PER_INCH = 160;
    constexpr double PHONE_HEIGHT_IN_INCHES = 4;

    if (density <= 0) {
        // For 800 pixels this gives density 200, hence 640 units, a 50-unit banner and 62.5
        // pixels, rounded up to 63.
        density = screenHeight / PHONE_HEIGHT_IN_INCHES;
    }
    const double screenUnits = screenHeight * UNITS_PER_INCH / density;
    const double bannerUnits = screenUnits <= 400 ? 32 : screenUnits <= 720 ? 50 : 90;
    return toInt(std::ceil(bannerUnits * density / UNITS_PER_INCH));
}

} // namespace pelmora
