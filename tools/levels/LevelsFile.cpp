/*
 * Turns the XML of a levels file into LevelData and back, and moves whole files between disk and
 * memory. parseLevels leaves the conversion to parseLevel, then compares the result with the raw
 * element to catch input that was tolerated there. Trouble surfaces as std::runtime_error, so a
 * caller gets either the full list or nothing.
 */
#include "levels/LevelsFile.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <pugixml.hpp>

#include <algorithm>
#include <fstream>

namespace pelmora {

std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeText(const std::string& path, const std::string& text) {
    // The flush pushes the text out before the stream is tested; left to the destructor, a full
    // disk would go unnoticed.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::vector<LevelData> parseLevels(const std::string& xml) {
    pugi::xml_document document;
    if (const auto result = document.load_string(xml.c_str()); !result) {
        throw std::runtime_error(fmt::format("not XML at byte {}: {}", result.offset, result.description()));
    }
    std::vector<LevelData> levels;
    for (const pugi::xml_node& element : document.document_element().children("level")) {
        const LevelData& level = levels.emplace_back(parseLevel(element));
        const auto require = [&](bool holds, const char* rule) {
            if (!holds) {
                throw std::runtime_error(fmt::format("level {}: {}", level.num, rule));
            }
        };
        require(!level.colorTargets.empty(), "colorTargets must be present");
        // The attribute is there but parsing left the optional unset, which is how an empty list
        // shows.
        require(level.colorItems || !element.attribute("colorItems"), "colorItems must be left out rather than empty");
        for (const pugi::xml_node& row : element.children("row")) {
            // Counts in the raw text: "1,2,3" has two commas and so fits a first row of three
            // tiles.
            const auto commas = std::ranges::count(std::string_view(row.text().get()), ',');
            require(commas + 1 == std::ssize(level.tileMatrix.front()), "the rows must be equally long");
        }
    }
    return levels;
}

std::string formatLevels(const std::vector<LevelData>& levels) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n";
    for (const LevelData& level : levels) {
        xml += fmt::format(R"(  <level num="{}" version="{}" colorCount="{}")", level.num, level.version,
                           level.colorCount);
        if (level.colorItems) {
            xml += fmt::format(R"( colorItems="{}")", fmt::join(*level.colorItems, ","));
        }
        // LevelData holds seconds while the file holds minutes, so 90 is written as 1.5. Dividing
        // by 60.0 keeps the fraction.
        xml += fmt::format(R"( time="{}" moves="{}" score="{}" colorTargets="{}" dropDown="{}">)", level.time / 60.0,
                           level.moves, level.score, fmt::join(level.colorTargets, ","), level.dropDown);
        for (const std::vector<int>& row : level.tileMatrix) {
            xml += fmt::format("\n    <row>{}</row>", fmt::join(row, ","));
        }
        xml += "\n  </level>\n";
    }
    return xml + "</data>\n";
}

} // namespace pelmora
