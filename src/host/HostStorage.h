#pragma once

#include "backend/Database.h"
#include "platform/Storage.h"

namespace pelmora {

/// What a host keeps: the game's storage, and beside it what the embedded servers hold.
class HostStorage : public Storage {
public:
    virtual Database& database() = 0;
};

} // namespace pelmora
