#include "levels/Tuner.h"

#include "game/app/GamePlayConfig.h"
#include "game/app/Stars.h"
#include "levels/Layout.h"

#include <cmath>

namespace pelmora {

namespace {

/// The numbers of one way to limit a level, in moves or in seconds.
struct Budget {
    int step;
    int shortest;
    int longest;
    int ample;
    int bonusPerUnit;
    /// What the bot gains under the real limit, since it spends the boosters that it has kept when the end is near.
    int finalSpurt;
};

constexpr Budget MOVES{1, 14, 36, 50, GamePlayConfig::ONE_MOVE_SCORE, 1};
constexpr Budget SECONDS{QUARTER_MINUTE, 60, 150, 210, GamePlayConfig::ONE_SECOND_SCORE, 0};

struct CurvePoint {
    int num;
    double winRate;
};

constexpr std::array<CurvePoint, 5> CURVE{{{12, 0.78}, {100, 0.72}, {400, 0.6}, {1000, 0.51}, {LEVEL_TOTAL, 0.44}}};
/// Two waves of unequal length, each ending on a hard level and starting on an easy one.
constexpr std::array WAVES{0.18, 0.06, 0.0, -0.06, -0.14, 0.2, 0.1, 0.02, -0.03, -0.07, -0.1, -0.16};
constexpr double TUTORIAL_WIN_RATE = 0.97;
constexpr double LOWEST_WIN_RATE = 0.35;

constexpr int PILOT_PLAYS = 4;
/// The most that an unlucky play may need, as a multiple of a lucky one.
constexpr double MOST_LUCK = 2.3;
/// The share of wins that stay below three stars.
constexpr double BELOW_THREE_STARS = 0.6;
/// The three-star score as a multiple of the poorest win. The first star is lost at 2.5.
constexpr double MOST_ABOVE_POOREST = 1.6;
constexpr int SCORE_STEP = 50;

constexpr std::uint64_t TUNING_SERIES = 0;

std::uint64_t seedOf(std::uint64_t series, int num, int play) {
    return series << 48U | static_cast<std::uint64_t>(num) << 24U | play;
}

bool isStuck(const PlayResult& play) {
    return !play.won() && play.outcome != Outcome::Lost;
}

double needOf(const PlayResult& play, bool isTimed) {
    if (!play.won()) {
        return HUGE_VAL;
    }
    return isTimed ? play.secondsUsed : play.movesUsed;
}

double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

std::vector<double> needsOf(std::span<const PlayResult> plays, bool isTimed) {
    std::vector<double> needs;
    for (const PlayResult& play : plays) {
        needs.push_back(needOf(play, isTimed));
    }
    return needs;
}

/// The limit whose share of wins is nearest to the rate, without falling far below it.
int limitFor(const std::vector<double>& needs, const Budget& budget, double winRate) {
    constexpr double MOST_SHORTFALL = 0.06;
    double previous = 0;
    for (int limit = budget.step; limit <= budget.ample; limit += budget.step) {
        const auto wins = std::ranges::count_if(needs, [=](double need) { return need <= limit; });
        const double rate = static_cast<double>(wins) / static_cast<double>(needs.size());
        if (rate >= winRate) {
            return winRate - previous < std::min(rate - winRate, MOST_SHORTFALL) ? limit - budget.step : limit;
        }
        previous = rate;
    }
    return 0;
}

} // namespace

double targetWinRate(int num) {
    if (num <= LAST_TUTORIAL_LEVEL || num == GIFT_TUTORIAL_LEVEL) {
        return TUTORIAL_WIN_RATE;
    }
    const auto to = std::find_if(CURVE.begin() + 1, CURVE.end() - 1, [=](CurvePoint at) { return at.num >= num; });
    const auto from = to - 1;
    const double trend = std::lerp(from->winRate, to->winRate, 1.0 * (num - from->num) / (to->num - from->num));
    return std::clamp(trend + WAVES[num % WAVES.size()], LOWEST_WIN_RATE, TUTORIAL_WIN_RATE);
}

void Tuning::applyTo(LevelData& level) const {
    (level.time > 0 ? level.time : level.moves) = limit;
    level.score = score;
}

Tuning tuningFrom(std::span<const PlayResult> plays, bool isTimed, double winRate) {
    const Budget& budget = isTimed ? SECONDS : MOVES;
    const std::vector<double> needs = needsOf(plays, isTimed);
    const int limit = limitFor(needs, budget, winRate);
    if (limit == 0 || std::ranges::any_of(plays, isStuck)) {
        return {};
    }
    std::vector<double> scores;
    for (const PlayResult& play : plays) {
        if (const double left = limit - needOf(play, isTimed); left >= 0) {
            scores.push_back(play.score + left * budget.bonusPerUnit);
        }
    }
    const double threeStars = std::min(quantile(scores, BELOW_THREE_STARS), MOST_ABOVE_POOREST * quantile(scores, 0));
    return {.limit = limit - budget.finalSpurt,
            .score = SCORE_STEP * static_cast<int>(threeStars / GamePlayConfig::THREE_STAR_INDEX_VAL / SCORE_STEP),
            .isPleasant = limit >= budget.shortest && limit <= budget.longest &&
                          quantile(needs, 0.8) <= MOST_LUCK * quantile(needs, 0.2)};
}

Tuning tune(LevelRunner& runner, LevelData level, int playCount, bool isDraft) {
    const bool isTimed = level.time > 0;
    const Budget& budget = isTimed ? SECONDS : MOVES;
    (isTimed ? level.time : level.moves) = budget.ample;

    std::vector<PlayResult> plays;
    for (int play = 0; play < playCount; ++play) {
        plays.push_back(runner.play(level, seedOf(TUNING_SERIES, level.num, play)));
        if (isDraft && play < PILOT_PLAYS && !plays.back().won()) {
            return {};
        }
        if (isDraft && play + 1 == PILOT_PLAYS) {
            const double usual = quantile(needsOf(plays, isTimed), 0.5);
            if (usual < budget.shortest || usual > budget.longest) {
                return {};
            }
        }
    }
    return tuningFrom(plays, isTimed, targetWinRate(level.num));
}

Measurement measure(LevelRunner& runner, const LevelData& level, int playCount, std::uint64_t series) {
    Measurement result{.num = level.num, .plays = playCount};
    const auto threeStars = static_cast<int>(level.score * GamePlayConfig::THREE_STAR_INDEX_VAL);
    for (int index = 0; index < playCount; ++index) {
        const PlayResult play = runner.play(level, seedOf(series, level.num, index));
        result.stuck += isStuck(play) ? 1 : 0;
        if (play.won()) {
            const int stars = starsFor(play.score + play.endBonus, threeStars);
            ++result.wins;
            result.threeStarWins += stars == 3 ? 1 : 0;
            result.starlessWins += stars == 0 ? 1 : 0;
        }
    }
    return result;
}

} // namespace pelmora
