#pragma once

#include "base/EventSender.h"

namespace pelmora {

/// The login to the social network.
class FbManager : public Object {
public:
    // TODO
    bool isConnectionPending = false;
    EventSender<FbManager> onConnectionResult{this};
};

} // namespace pelmora
