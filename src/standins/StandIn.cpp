#include "standins/StandIn.h"

#include "base/Diagnostics.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "platform/Time.h"

#include <fmt/format.h>

namespace pelmora {

void StandIn::later(Callback answer) {
    platform().time->post(weakly(this, std::move(answer)));
}

std::string StandIn::makeId() {
    // Eight digits from a random number, then eight from the clock's low 32 bits; zero padding
    // keeps the length at 16.
    return fmt::format("{:08x}{:08x}", toInt<std::uint32_t>(platform().random->next() * 0x1p32),
                       static_cast<std::uint32_t>(platform().time->now()));
}

void StandIn::save(KeyValueStore& store) {
    if (!store.flush()) {
        trace("A stand-in could not save its state");
    }
}

} // namespace pelmora
