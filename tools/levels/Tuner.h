#pragma once

#include "bot/LevelRunner.h"

#include <cstdint>
#include <span>

namespace pelmora {

/// The share of its plays that the bot is meant to win on a level.
double targetWinRate(int num);

struct Tuning {
    /// Moves, or seconds on a timed level. 0 when no limit gives the level its win rate, or a play got stuck.
    int limit = 0;
    int score = 0;
    /// Neither over at once, nor a slog, nor a lottery.
    bool isPleasant = false;

    void applyTo(LevelData& level) const;
};

/// The limit and score that follow from plays which had more than enough moves or time.
Tuning tuningFrom(std::span<const PlayResult> plays, bool isTimed, double winRate);

/// With `isDraft`, it gives up after a few plays on a level that is far too short or too long.
Tuning tune(LevelRunner& runner, LevelData level, int playCount, bool isDraft);

/// How the bot fared on a level as it stands.
struct Measurement {
    int num = 0;
    int plays = 0;
    int wins = 0;
    int threeStarWins = 0;
    int starlessWins = 0;
    /// Plays that ended in neither a win nor a loss.
    int stuck = 0;

    /// Won at least twice, always with a star, and never stuck.
    [[nodiscard]] bool isSound() const { return wins >= 2 && starlessWins == 0 && stuck == 0; }
};

/// Each series, from 1, has seeds of its own, which are never those of `tune`.
Measurement measure(LevelRunner& runner, const LevelData& level, int playCount, std::uint64_t series);

} // namespace pelmora
