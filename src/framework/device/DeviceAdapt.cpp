/*
 * Raises the error that the inline conversions meet before start-up sets a factor.
 */
#include "framework/device/DeviceAdapt.h"

#include <stdexcept>

namespace pelmora {

void DeviceAdapt::failUnset() {
    throw std::logic_error("DEV: set DeviceAdapt.scaleFactor = scaleFactor in Main");
}

} // namespace pelmora
