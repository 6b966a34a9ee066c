#pragma once

#include <string>

// Writes levels in the form of the levels file.

namespace pelmora {

struct CellContent;
struct EditingLevelData;
struct LevelData;

/// The nearest thing to a cell that a level's rows can say. They know no colours, locks and covered rocks only on two
/// layers of chocolate, and no chocolate under boosters and drop-down items.
int encodeCell(const CellContent& cell);

/// A level that has its cells, with exactly seven colour goals.
std::string levelXmlOf(const EditingLevelData& level);

/// A decoded level, with its version but without its `bonus` and `tile` elements.
std::string levelXmlOf(const LevelData& level);

} // namespace pelmora
