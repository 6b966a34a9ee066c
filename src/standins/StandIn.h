#pragma once

#include "base/Callback.h"

#include <string>

namespace pelmora {

class KeyValueStore;

/// The base of a stand-in that answers later, as the real service would.
class StandIn : public Object {
protected:
    /// Runs the answer between frames, unless the stand-in is gone by then.
    void later(Callback answer);

    /// A text of 16 hexadecimal digits that no other run is likely to make. It is no secret.
    static std::string makeId();

    /// A failure goes to the console: the stand-in carries on from memory.
    static void save(KeyValueStore& store);
};

} // namespace pelmora
