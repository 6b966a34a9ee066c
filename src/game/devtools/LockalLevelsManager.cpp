/*
 * Builds a reshuffled levels file from the built-in one, and offers helpers that move a level's
 * goals to other colours. The built-in XML is parsed into records, a random order of their indexes
 * is drawn, and the records are written out in that order under new running numbers. Indexes count
 * from 0 while level numbers and colours count from 1, so the code shifts by one wherever they
 * meet. The colour helpers keep no state and work on plain lists in which slot k belongs to colour
 * k + 1.
 */
#include "game/devtools/LockalLevelsManager.h"

#include "base/Diagnostics.h"
#include "framework/util/MMath.h"
#include "framework/util/MathUtils.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/LevelData.h"
#include "game/devtools/server/LevelXml.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <numeric>

namespace pelmora {

namespace {

constexpr int COLOR_COUNT = GamePlayConfig::COLOR_COUNT;
constexpr int KEPT_COUNT = 100;
/// The last index of each shuffled range. Each begins after the one before it.
constexpr std::array RANGE_ENDS{300, 500, 800, 1000, 1400, 1899};

std::vector<LevelData> readBuiltInLevels() {
    const auto text = platform().storage->application().read(GamePlayConfig::LEVELS_XML);
    pugi::xml_document document;
    // The text is tested first, since the parser call dereferences it.
    if (!text || !document.load_buffer(text->data(), text->size())) {
        throw std::runtime_error(fmt::format("cannot read {}", GamePlayConfig::LEVELS_XML));
    }
    std::vector<LevelData> levels;
    for (const pugi::xml_node& element : document.document_element().children("level")) {
        levels.push_back(parseLevel(element));
    }
    return levels;
}

/// For each new place, the index of the level that goes there.
std::vector<int> shuffledOrder() {
    std::vector<int> order(KEPT_COUNT);
    std::iota(order.begin(), order.end(), 0);
    // Indexed by level index, so it needs one entry more than the last index.
    std::vector<bool> isDrawn(RANGE_ENDS.back() + 1);
    for (const int last : RANGE_ENDS) {
        // The order is filled without gaps, so its size is the first index of the next range: 100
        // at the start, then 301.
        const auto first = static_cast<int>(order.size());
        // Draws again on a repeat until the range is used up: 100 to 300 takes 201 different
        // indexes. The draw has to be able to return both ends, or this would never finish.
        while (std::ssize(order) <= last) {
            if (const int index = MMath::randomInt(first, last); !isDrawn.at(index)) {
                isDrawn[index] = true;
                order.push_back(index);
            }
        }
    }
    return order;
}

// Takes a copy because it sorts, while the caller still needs the shuffled order.
void reportHole(std::vector<int> order) {
    std::ranges::sort(order);
    // Finds the first neighbours that are not consecutive, which also catches a repeated index; 4,
    // 6 is reported as n:6, p:4.
    const auto before = std::ranges::adjacent_find(order, [](int previous, int next) { return next != previous + 1; });
    if (before != order.end()) {
        trace(fmt::format("Levels have HOLE, n:{}; p:{}", before[1], before[0]));
    }
}

bool holds(std::span<const int> colors, int color) {
    return std::ranges::find(colors, color) != colors.end();
}

} // namespace

int LockalLevelsManager::loadLevelsFromLockal(Folder& workingCopy) {
    const std::vector<LevelData> levels = readBuiltInLevels();
    const std::vector<int> order = shuffledOrder();
    reportHole(order);

    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
    int count = 0;
    for (const int index : order) {
        const auto source = std::ranges::find(levels, index + 1, &LevelData::num);
        // A missing level ends the list here, so the file holds just the levels placed before it,
        // and the returned count matches.
        if (source == levels.end()) {
            trace(fmt::format("No have lvlvNUm:{}", index + 1));
            break;
        }
        LevelData level = *source;
        // The new number comes from the place in the order, not from the source level.
        level.num = ++count;
        text += traceLevelsData(level);
    }
    if (!workingCopy.write(OUTPUT_PATH, text + "</data>")) {
        throw std::runtime_error(fmt::format("cannot write {}", OUTPUT_PATH));
    }
    return count;
}

std::string LockalLevelsManager::traceLevelsData(const LevelData& data) {
    return levelXmlOf(data);
}

std::vector<int> LockalLevelsManager::createColorArrLevels(int colorCount) {
    std::vector<int> colors;
    // The cap is what lets the loop end, as no more than COLOR_COUNT different colours can be
    // drawn. Zero or less gives an empty list.
    while (std::ssize(colors) < std::min(colorCount, COLOR_COUNT)) {
        if (const int color = MathUtils::getRandomInt(1, COLOR_COUNT); !holds(colors, color)) {
            colors.push_back(color);
        }
    }
    return colors;
}

// Goals of kept colours stay in their slots, and this pass ends before the others are placed, so a
// moved goal can't take a slot that a kept one needs. With colours {1, 3} and goals {5, 8}, the 5
// stays, colour 2 is out, and its 8 goes to colour 3: {5, 0, 8, 0, ...}.
std::vector<int> LockalLevelsManager::setNewColorTargers(std::span<const int> colors, std::span<const int> targets) {
    std::vector<int> newTargets(COLOR_COUNT);
    std::vector<int> displaced;
    for (int slot = std::min(static_cast<int>(targets.size()), COLOR_COUNT) - 1; slot >= 0; --slot) {
        if (holds(colors, slot + 1)) {
            newTargets[slot] = targets[slot];
        } else if (targets[slot] != 0) {
            displaced.push_back(targets[slot]);
        }
    }
    for (const int target : displaced) {
        if (const auto slot = getRandColorNotConf(colors, newTargets)) {
            newTargets.at(*slot) = target;
        }
    }
    return newTargets;
}

std::optional<int> LockalLevelsManager::getRandColorNotConf(std::span<const int> colors,
                                                            std::span<const int> newTargets) {
    std::vector<int> freeSlots;
    for (const int color : colors) {
        // A colour past the end of the goals counts as free too, so the returned slot may lie
        // outside that list.
        if (color >= 1 && (color > std::ssize(newTargets) || newTargets[color - 1] == 0)) {
            freeSlots.push_back(color - 1);
        }
    }
    if (freeSlots.empty()) {
        return std::nullopt;
    }
    return freeSlots[MathUtils::getRandomInt(0, static_cast<int>(freeSlots.size()) - 1)];
}

// False for an empty list.
bool LockalLevelsManager::isHaveNonNull(std::span<const int> list) {
    return std::ranges::any_of(list, [](int entry) { return entry != 0; });
}

} // namespace pelmora
