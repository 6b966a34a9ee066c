#pragma once

/// Tells an ordinary level from a level of the chest event.
namespace pelmora::GameModes {

constexpr int NORMAL = 1;
constexpr int CHEST_EVENT = 2;

bool isChestEvent();
int GetGameMode();

} // namespace pelmora::GameModes
