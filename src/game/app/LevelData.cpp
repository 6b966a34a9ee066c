/*
 * Turns one `level` element into a `LevelData`. `parseLevel` reads the attributes and leaves the
 * child elements to three helpers. Numbers pass through `bounded` and rows are padded to one
 * width, so later code gets limited values and a rectangular matrix. The board's size is not
 * enforced while parsing: `fitsBoard` reports on it, and the caller decides.
 */
#include "game/app/LevelData.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "game/app/GamePlayConfig.h"

#include <pugixml.hpp>

namespace pelmora {

namespace {

constexpr int HOLE = 0;

/// Beyond any level's needs, and small enough for the game to add such numbers up.
constexpr int LARGEST_NUMBER = 100'000'000;

int bounded(int number) {
    // 250,000,000 becomes 100,000,000. A 32-bit int has room for the sum of twenty-one numbers of
    // that size.
    return std::clamp(number, -LARGEST_NUMBER, LARGEST_NUMBER);
}

int wholeNumber(const pugi::xml_node& element, const char* attribute) {
    return bounded(parseInt(element.attribute(attribute).value()));
}

std::vector<int> wholeNumbers(std::string_view list) {
    std::vector<int> numbers;
    // Blank text means no entries at all, rather than one entry parsed from nothing.
    if (!trim(list).empty()) {
        for (const std::string& entry : split(list, ",")) {
            // Zeros are kept, because the position has a meaning in `colorTargets`: "3,0,5" asks
            // for 3 of colour 1 and 5 of colour 3.
            numbers.push_back(bounded(parseInt(entry)));
        }
    }
    return numbers;
}

} // namespace

bool LevelData::fitsBoard() const {
    // The first row speaks for all of them, which holds after `parseTileMatrix` has padded the
    // rows. A matrix filled in another way must be rectangular as well.
    return !tileMatrix.empty() && tileMatrix.size() <= MAX_SIDE && !tileMatrix.front().empty() &&
           tileMatrix.front().size() <= MAX_SIDE;
}

LevelData parseLevel(const pugi::xml_node& element) {
    LevelData level;
    level.num = wholeNumber(element, "num");
    level.version = wholeNumber(element, "version");
    level.colorCount = wholeNumber(element, "colorCount");
    // The attribute is in minutes and may have a fraction: 1.5 becomes 60 * 1.5 = 90 seconds. A
    // value that cannot be read gives 0, as on a level played by moves.
    level.time = bounded(toInt(GamePlayConfig::TO_SEC * parseReal(element.attribute("time").value()).value_or(0)));
    level.moves = wholeNumber(element, "moves");
    level.dropDown = wholeNumber(element, "dropDown");
    level.score = wholeNumber(element, "score");
    level.colorTargets = wholeNumbers(element.attribute("colorTargets").value());
    // An empty list leaves the field unset, so a reader has just one case of "no colours of its
    // own" to handle.
    if (auto colors = wholeNumbers(element.attribute("colorItems").value()); !colors.empty()) {
        level.colorItems = std::move(colors);
    }
    parseTileMatrix(element, level);
    parseBonusData(element, level);
    parseOtherTiles(element, level);
    return level;
}

void parseTileMatrix(const pugi::xml_node& element, LevelData& level) {
    level.tileMatrix.clear();
    std::size_t width = 0;
    for (const pugi::xml_node& row : element.children("row")) {
        level.tileMatrix.push_back(wholeNumbers(row.text().get()));
        width = std::max(width, level.tileMatrix.back().size());
    }
    // The width is known only after the last row, hence the second pass. Rows of 9, 7 and 9 cells
    // all end up with 9, the middle one closing with two holes.
    for (std::vector<int>& row : level.tileMatrix) {
        row.resize(width, HOLE);
    }
}

// Adds to what the level already holds, as does `parseOtherTiles`, whereas `parseTileMatrix`
// starts afresh. `parseLevel` therefore passes a new level.
void parseBonusData(const pugi::xml_node& element, LevelData& level) {
    for (const pugi::xml_node& bonus : element.children("bonus")) {
        level.bonusData.push_back({bonus.attribute("type").value(), wholeNumber(bonus, "directionNum"),
                                   wholeNumber(bonus, "i"), wholeNumber(bonus, "j")});
    }
}

void parseOtherTiles(const pugi::xml_node& element, LevelData& level) {
    for (const pugi::xml_node& tile : element.children("tile")) {
        // The values are matched to the fields of `OtherTileData` by position. Swapping two of its
        // ints there would still compile but mix up the data.
        level.otherTilesData.push_back(
            {tile.attribute("type").value(), wholeNumber(tile, "i"), wholeNumber(tile, "j"), wholeNumber(tile, "num")});
    }
}

} // namespace pelmora
