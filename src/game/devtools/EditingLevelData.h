#pragma once

namespace pelmora {

/// The level under edit or play-test.
struct EditingLevelData {
    // TODO: the other fields.
    int time = 0;
    int moves = 0;
    int levelScore = 0;
};

} // namespace pelmora
