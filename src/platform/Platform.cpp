/*
 * Holds the one set of parts, null until filled in.
 */
#include "platform/Platform.h"

namespace pelmora {

Platform& platform() {
    static Platform parts;
    return parts;
}

} // namespace pelmora
