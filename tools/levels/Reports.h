#pragma once

#include "game/app/LevelData.h"
#include "levels/Tuner.h"

#include <map>

namespace pelmora {

/// The measured table, by level number.
using Measurements = std::map<int, Measurement>;

Measurements parseMeasurements(const std::string& csv);
std::string formatMeasurements(const Measurements& table);

/// The share of plays won on the levels `first` to `last`; 0 if none was measured.
double winRateOf(const Measurements& table, int first, int last);

/// The win rates as an SVG chart: a dot for each level and a line through the hundreds.
std::string drawChart(const Measurements& table);

/// The boards side by side in one SVG picture, each with its limit and its colour goals.
std::string drawContactSheet(const std::vector<LevelData>& levels);

} // namespace pelmora
