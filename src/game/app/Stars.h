#pragma once

namespace pelmora {

constexpr double TWO_STARS_SHARE = 0.7;
constexpr double ONE_STAR_SHARE = 0.4;

/// The stars, 0 to 3, that a final score earns.
constexpr int starsFor(int score, int threeStarScore) {
    if (score >= threeStarScore) {
        return 3;
    }
    if (score > TWO_STARS_SHARE * threeStarScore) {
        return 2;
    }
    return score > ONE_STAR_SHARE * threeStarScore ? 1 : 0;
}

} // namespace pelmora
