#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace pelmora {

/// A `bonus` element of a level. The game carries it along without reading it.
struct BonusData {
    std::string bonusType;
    int directionNum = 0;
    int i = 0;
    int j = 0;
};

/// A `tile` element of a level. The game carries it along without reading it.
struct OtherTileData {
    std::string type;
    int i = 0;
    int j = 0;
    int num = 0;
};

/// The design of one level.
struct LevelData {
    /// The most rows, and the most columns, that a board holds.
    static constexpr std::size_t MAX_SIDE = 9;

    int num = 0;
    int version = 0;
    int id = 0;         ///< On the developer level server.
    int time = 0;       ///< In seconds; 0 on a level that is played by moves.
    int colorCount = 0; ///< 0 stands for all seven.
    std::string author; ///< On the developer level server.
    int score = 0;      ///< The base of the three-star score.
    int moves = 0;      ///< 0 on a timed level.

    /// Cell codes, top row first. All rows are equally long.
    std::vector<std::vector<int>> tileMatrix;

    /// Entry k is the number of tiles of colour k + 1 to collect. It may be shorter than the number of colours.
    std::vector<int> colorTargets;

    /// The colours of random tiles, where they are not simply 1 to `colorCount`.
    std::optional<std::vector<int>> colorItems;

    int dropDown = 0; ///< Drop-down items to come, beyond those in the rows.
    std::vector<BonusData> bonusData;
    std::vector<OtherTileData> otherTilesData;

    /// Whether the level has rows, and no more rows or columns than a board holds.
    [[nodiscard]] bool fitsBoard() const;
};

/// Reads a `level` element of a levels file.
LevelData parseLevel(const pugi::xml_node& element);

// The steps of `parseLevel` that read the element's children. A short row ends in holes.
void parseTileMatrix(const pugi::xml_node& element, LevelData& level);
void parseBonusData(const pugi::xml_node& element, LevelData& level);
void parseOtherTiles(const pugi::xml_node& element, LevelData& level);

} // namespace pelmora
