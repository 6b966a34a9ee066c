#pragma once

// The ways between the editor, the developers' list and a play-test. While a gate is up they do nothing.

namespace pelmora {

struct EditingLevelData;
struct LevelData;

/// Opens the editor on a fresh grid.
void openNewLevel();

/// Plays a level on the game's own board. The result counts as real progress.
void startPlayTest(EditingLevelData record);

void editListedLevel(const LevelData& level);
void playListedLevel(const LevelData& level);

} // namespace pelmora
