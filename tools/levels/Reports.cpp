/*
 * Stores measurements as CSV and draws levels and win rates as SVG text. The drawing helpers
 * return fragments placed by absolute coordinates, which drawChart and drawContactSheet join and
 * hand to picture for the frame and white ground. Later fragments cover earlier ones, so the order
 * of joining is the order of layers. winRateOf supplies both the dots and the line of the chart.
 */
#include "levels/Reports.h"

#include "base/Text.h"
#include "levels/Layout.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

using namespace TilesInfo;

constexpr std::string_view TABLE_HEADER = "level,plays,wins,three_star_wins,starless_wins,stuck\n";

constexpr int CELL_SIDE = 14;
constexpr int CARD_WIDTH = 140;
constexpr int CARD_HEIGHT = 166;
constexpr int CARDS_IN_ROW = 12;
// Indexed by the layers of chocolate, with the first entry for a cell that has none. Lookups use
// `at`, so a higher count throws instead of reading past the end.
constexpr std::array CHOCOLATE_FILLS{"#fdebdc", "#cf9660", "#7d4524"};
constexpr std::array ROCK_FILLS{"#b9c0c9", "#838d9b", "#49525f"};
constexpr std::array SWEET_FILLS{"#d23", "#c90", "#3a3", "#27d", "#93c", "#f70", "#1aa"};

std::string picture(int width, int height, const std::string& body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-family="sans-serif" )"
                       R"(font-size="12"><rect width="{0}" height="{1}" fill="white"/>)"
                       "\n{2}</svg>\n",
                       width, height, body);
}

std::string label(double x, double y, std::string_view text, std::string_view fill = "#333") {
    return fmt::format(R"(<text x="{:g}" y="{:g}" text-anchor="middle" fill="{}">{}</text>)", x, y, fill, text) + "\n";
}

// Paints the ground first and at most one mark on it. The first test that holds decides, so a
// rock, booster or drop-down item hides a lock on the same cell.
std::string drawCell(int x, int y, CellContent cell) {
    // The inset is taken off on both sides: with 2, the square is 10 wide and starts 2 further in.
    const auto square = [&](int inset, std::string_view fill, std::string_view stroke) {
        return fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{2}" rx="2" fill="{3}" stroke="{4}"/>)",
                           x + inset, y + inset, CELL_SIDE - 2 * inset, fill, stroke);
    };
    const auto letter = [&](std::string_view text, std::string_view fill) {
        return label(x + CELL_SIDE / 2.0, y + CELL_SIDE - 3, text, fill);
    };
    const std::string ground = square(0, CHOCOLATE_FILLS.at(cell.chocolate), "#e3bfa8");
    if (isRock(cell.tileNum)) {
        return ground + square(2, ROCK_FILLS.at(cell.tileNum - TILE_ROCK1), "none");
    }
    if (isBooster(cell.tileNum)) {
        // Relies on the booster codes being consecutive from TILE_BOMB, in the order of these
        // signs.
        return ground + letter(std::array{"●", "✚", "★"}.at(cell.tileNum - TILE_BOMB), "#72c");
    }
    if (isDropDown(cell.tileNum)) {
        return ground + letter("♥", "#e14");
    }
    if (cell.lockNum > 0) {
        return ground + letter(cell.lockNum == 1 ? "×" : "#", "#fe4");
    }
    return cell.tileNum == TILE_EMPTY ? ground + square(4, "white", "#999") : ground;
}

std::string drawCard(int x, int y, const LevelData& level) {
    const Layout layout(level);
    const std::string limit = level.time > 0 ? fmt::format("{} s", level.time) : fmt::format("{} mv", level.moves);
    std::string svg =
        label(x + CARD_WIDTH / 2.0, y + 14, fmt::format("{}: {}, {} col", level.num, limit, layout.colors().size()));
    int goalX = x + 20;
    // The index is the colour number less one, for the targets and the fills alike. Only goals
    // above zero take up room, so the numbers stay close together.
    for (std::size_t color = 0; color < level.colorTargets.size(); ++color) {
        if (level.colorTargets[color] > 0) {
            svg += label(goalX, y + 28, std::to_string(level.colorTargets[color]), SWEET_FILLS.at(color));
            goalX += 30;
        }
    }
    // Centres the board: seven columns are 98 wide, which leaves 21 on either side of a card of
    // 140.
    const int left = x + (CARD_WIDTH - layout.colCount() * CELL_SIDE) / 2;
    for (const Cell cell : layout.cells()) {
        if (layout.at(cell).exists) {
            svg += drawCell(left + cell.j * CELL_SIDE, y + 32 + cell.i * CELL_SIDE, layout.at(cell));
        }
    }
    return svg;
}

} // namespace

Measurements parseMeasurements(const std::string& csv) {
    Measurements table;
    for (const std::string& line : split(csv, "\n")) {
        Measurement row;
        // The header and blank lines yield fewer than six numbers and are skipped without an
        // error. If a level occurs twice, its later line wins.
        if (std::sscanf(line.c_str(), "%d,%d,%d,%d,%d,%d", &row.num, &row.plays, &row.wins, &row.threeStarWins,
                        &row.starlessWins, &row.stuck) == 6) {
            table[row.num] = row;
        }
    }
    return table;
}

std::string formatMeasurements(const Measurements& table) {
    std::string csv(TABLE_HEADER);
    for (const auto& [num, row] : table) {
        csv += fmt::format("{},{},{},{},{},{}\n", num, row.plays, row.wins, row.threeStarWins, row.starlessWins,
                           row.stuck);
    }
    return csv;
}

double winRateOf(const Measurements& table, int first, int last) {
    // Sums before dividing, so levels weigh by their plays: 1 win in 10 and 90 in 90 give 0.91,
    // not the mean of 0.55. Both ends of the range count, and `first` must not exceed `last`.
    double wins = 0;
    double plays = 0;
    for (auto row = table.lower_bound(first); row != table.upper_bound(last); ++row) {
        wins += row->second.wins;
        plays += row->second.plays;
    }
    return plays > 0 ? wins / plays : 0;
}

std::string drawChart(const Measurements& table) {
    constexpr int WIDTH = 900;
    constexpr int HEIGHT = 380;
    constexpr int MARGIN = 46;
    constexpr int HUNDRED = 100;
    // Multiplies before the integer division, which would otherwise round the step per level down.
    // Level 0 lands at 46 and LEVEL_TOTAL at 854.
    const auto xOf = [](int num) { return MARGIN + num * (WIDTH - 2 * MARGIN) / LEVEL_TOTAL; };
    // SVG counts y downwards, so a rate of 0 lies at 334 and a rate of 1 at 46.
    const auto yOf = [](double rate) { return HEIGHT - MARGIN - rate * (HEIGHT - 2 * MARGIN); };

    std::string svg = label(WIDTH / 2.0, 22, "Plays won by the bot: each level (dots) and each hundred (line)");
    for (int percent = 0; percent <= 100; percent += 20) {
        const double y = yOf(percent / 100.0);
        svg += fmt::format(R"(<path d="M{} {:g}H{}" stroke="#ddd"/>)", xOf(0), y, xOf(LEVEL_TOTAL));
        svg += label(MARGIN / 2.0, y + 4, fmt::format("{}%", percent));
    }
    for (int num = 0; num <= LEVEL_TOTAL; num += 2 * HUNDRED) {
        svg += label(xOf(num), yOf(0) + 20, std::to_string(std::max(num, 1)));
    }
    // One path carries all the dots: each is a stroke of length 0.1 that the round caps swell into
    // a disc.
    svg += R"(<path stroke="#eda0b4" stroke-width="3" stroke-linecap="round" d=")";
    for (const auto& [num, row] : table) {
        svg += fmt::format("M{} {:.0f}h.1", xOf(num), yOf(winRateOf(table, num, num)));
    }
    svg += "\"/>\n<polyline fill=\"none\" stroke=\"#933434\" stroke-width=\"3\" points=\"";
    // Each point stands in the middle of its hundred: levels 1 to 100 are drawn at 50. A hundred
    // without plays gets a rate of 0, and levels after the last full hundred add no point.
    for (int last = HUNDRED; last <= LEVEL_TOTAL; last += HUNDRED) {
        svg += fmt::format("{},{:.0f} ", xOf(last - HUNDRED / 2), yOf(winRateOf(table, last - HUNDRED + 1, last)));
    }
    return picture(WIDTH, HEIGHT, svg + "\"/>\n");
}

std::string drawContactSheet(const std::vector<LevelData>& levels) {
    std::string svg;
    int index = 0;
    for (const LevelData& level : levels) {
        svg += drawCard(index % CARDS_IN_ROW * CARD_WIDTH, index / CARDS_IN_ROW * CARD_HEIGHT, level);
        ++index;
    }
    // Rounds the rows up: 13 levels need (13 + 11) / 12 = 2 rows, while an empty list gives a
    // height of 0.
    return picture(CARDS_IN_ROW * CARD_WIDTH, (index + CARDS_IN_ROW - 1) / CARDS_IN_ROW * CARD_HEIGHT, svg);
}

} // namespace pelmora
