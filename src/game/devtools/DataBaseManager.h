#pragma once

#include "base/Object.h"

namespace pelmora {

/// The client of the developer level server.
class DataBaseManager : public Object {
public:
    /// Fills `appData().levelsData` and sends `config().levelAreLoadedEvent`.
    void loadLevels(int /*levelId*/, int /*pageNum*/) {} // TODO
};

} // namespace pelmora
