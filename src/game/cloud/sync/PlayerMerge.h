#pragma once

#include "game/cloud/CloudRecords.h"
#include "game/cloud/sync/TurnQueue.h"

namespace pelmora {

/// Merges a fetched Player with the save data, and sends back what the cloud lacks. `sessionsRevision` is the one from
/// before the fetch.
void mergePlayer(const CloudPlayer& player, int sessionsRevision, const Turn& turn);

} // namespace pelmora
