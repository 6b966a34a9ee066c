/*
 * Holds references in one list for the whole program until `releaseParked` drops them.
 */
#include "base/Object.h"

#include <vector>

namespace pelmora {

namespace {

std::vector<std::shared_ptr<const void>>& parked() {
    static std::vector<std::shared_ptr<const void>> objects;
    return objects;
}

} // namespace

void Object::keepUntilFrameEnd() {
    // Empty during construction and destruction, when nothing is parked.
    if (auto self = weak_from_this().lock()) {
        park(std::move(self));
    }
}

void park(std::shared_ptr<const void> object) {
    parked().push_back(std::move(object));
}

void releaseParked() {
    // A destructor may park something of its own.
    while (!parked().empty()) {
        // Moving the list out first lets destructors append to a fresh one.
        std::exchange(parked(), {}).clear();
    }
}

} // namespace pelmora
