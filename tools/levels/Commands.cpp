/*
 * Carries out the level commands: each reads the levels file, works on all or some of its levels,
 * and writes files or gives back faults. Generating loops between the designer, which drafts, and
 * the workers, which tune, until each draft is accepted. Tuning and measuring go through the
 * workers once. Results are matched to levels by position in the list that was handed out, so that
 * list must not change in between.
 */
#include "levels/Commands.h"

#include "base/Text.h"
#include "levels/Designer.h"
#include "levels/LevelsFile.h"
#include "levels/Reports.h"
#include "levels/Rules.h"
#include "levels/Workers.h"

#include <fmt/format.h>

#include <filesystem>
#include <numeric>

namespace pelmora {

namespace {

constexpr int DRAFT_PLAYS = 24;
constexpr int TUNING_PLAYS = 200;
constexpr int MEASURING_PLAYS = 20;

int playsOr(const LevelsOptions& options, int usual) {
    return options.plays > 0 ? options.plays : usual;
}

// Gives copies in the order of the ranges, so overlapping ranges repeat a level. "31-100" has the
// ends 31 and 100, while "7" is both its own first and last.
std::vector<LevelData> chosenOf(const std::vector<LevelData>& levels, const LevelsOptions& options) {
    if (options.levels.empty()) {
        return levels;
    }
    std::vector<LevelData> chosen;
    for (const std::string& range : options.levels) {
        const std::vector<std::string> ends = split(range, "-");
        const int first = std::atoi(ends.front().c_str());
        const int last = std::atoi(ends.back().c_str());
        // Text that is no number becomes 0 in `atoi`, and so is refused here too.
        if (first < 1 || last < first || last > std::ssize(levels)) {
            throw std::runtime_error("no such levels: " + range);
        }
        chosen.insert(chosen.end(), levels.begin() + first - 1, levels.begin() + last);
    }
    return chosen;
}

} // namespace

std::vector<std::string> generateLevels(const LevelsOptions& options) {
    std::vector<LevelData> handMade = parseLevels(readText(options.file));
    if (handMade.size() < LAST_HAND_MADE_LEVEL) {
        throw std::runtime_error("the hand-made levels are missing from " + options.file);
    }
    // Drops whatever followed the hand-made levels, as all of that is composed anew.
    handMade.resize(LAST_HAND_MADE_LEVEL);
    Designer designer(std::move(handMade), options.seed);
    // A reference into the designer: each `draft` below shows up here, and what is tuned here is
    // what the designer compares later drafts with.
    std::vector<LevelData>& levels = designer.levels();

    std::vector<int> open(LEVEL_TOTAL - LAST_HAND_MADE_LEVEL);
    std::iota(open.begin(), open.end(), LAST_HAND_MADE_LEVEL + 1);
    while (!open.empty()) {
        for (const int num : open) {
            designer.draft(num);
        }
        const auto tunings = Workers(options.processes).map("drafts", open.size(), [&](LevelRunner& runner, auto k) {
            return tune(runner, levels[open[k] - 1], playsOr(options, DRAFT_PLAYS), true);
        });
        std::vector<int> rejected;
        for (std::size_t k = 0; k < open.size(); ++k) {
            if (tunings[k].isPleasant) {
                tunings[k].applyTo(levels[open[k] - 1]);
            } else {
                // Keeps its number and is drafted again in the next round. The designer remembers
                // the rejected board and does not give it twice.
                rejected.push_back(open[k]);
            }
        }
        open = std::move(rejected);
    }
    writeText(options.file, formatLevels(levels));
    return faultsOfAll(levels);
}

std::vector<std::string> tuneLevels(const LevelsOptions& options) {
    std::vector<LevelData> levels = parseLevels(readText(options.file));
    const std::vector<LevelData> chosen = chosenOf(levels, options);
    const auto tunings = Workers(options.processes).map("tuned", chosen.size(), [&](LevelRunner& runner, auto k) {
        return tune(runner, chosen[k], playsOr(options, TUNING_PLAYS), false);
    });
    std::vector<std::string> faults;
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        // A limit of 0 marks a failed tuning, so the level stays as it was and is reported.
        if (tunings[k].limit > 0) {
            // Found by number, as `k` counts only the chosen levels: for "31-100", `k` = 0 is
            // level 31, at index 30.
            tunings[k].applyTo(levels.at(chosen[k].num - 1));
        } else {
            faults.push_back(fmt::format("level {}: too hard to tune, or the bot got stuck", chosen[k].num));
        }
    }
    writeText(options.file, formatLevels(levels));
    return faults;
}

std::vector<std::string> checkLevels(const LevelsOptions& options) {
    return faultsOfAll(parseLevels(readText(options.file)));
}

std::vector<std::string> measureLevels(const LevelsOptions& options) {
    const std::vector<LevelData> chosen = chosenOf(parseLevels(readText(options.file)), options);
    const auto rows = Workers(options.processes).map("measured", chosen.size(), [&](LevelRunner& runner, auto k) {
        return measure(runner, chosen[k], playsOr(options, MEASURING_PLAYS), options.seed);
    });
    // Starts from the rows already on disk, so that measuring a few levels keeps the others in the
    // table and chart.
    Measurements table = parseMeasurements(std::filesystem::exists(options.table) ? readText(options.table) : "");
    std::vector<std::string> faults;
    for (const Measurement& row : rows) {
        // An unsound row is stored as well as reported.
        table[row.num] = row;
        if (!row.isSound()) {
            faults.push_back(fmt::format("level {}: {} wins in {} plays, {} without a star, {} stuck", row.num,
                                         row.wins, row.plays, row.starlessWins, row.stuck));
        }
    }
    writeText(options.table, formatMeasurements(table));
    writeText(options.chart, drawChart(table));
    return faults;
}

std::vector<std::string> drawLevels(const LevelsOptions& options) {
    writeText(options.sheet, drawContactSheet(chosenOf(parseLevels(readText(options.file)), options)));
    return {};
}

} // namespace pelmora
