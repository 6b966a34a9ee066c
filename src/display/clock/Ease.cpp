/*
 * Maps a share of time to a share of the way. The In curves are computed directly, and their Out
 * partners are the same curves turned round, as 1 - f(1 - ratio).
 */
#include "display/clock/Ease.h"

#include <algorithm>
#include <array>

namespace pelmora {

namespace {

double cubic(double t) {
    return t * t * t;
}

// Runs from 0 to 1 but dips below 0 on the way: at 0.5 it gives about -0.088.
double back(double t) {
    constexpr double OVERSHOOT = 1.70158; // Ten per cent.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

/// A fall and three rebounds, each half as long and a quarter as high as the one before.
double bounce(double t) {
    // The fall takes 1 unit and the rebounds 1, 0.5 and 0.25, which makes 2.75 in all.
    const double x = t * 2.75;
    // An arc reaches 1 at both ends when its height is the square of half its length: 0.5 * 0.5 =
    // 0.25 for the first rebound.
    const auto arc = [x](double middle, double height) { return 1 - height + (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5, 0.25) : x < 2.5 ? arc(2.25, 0.0625) : arc(2.625, 0.015625);
}

} // namespace

double eased(Ease ease, double ratio) {
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::In:
        return cubic(ratio);
    case Ease::Out:
        return 1 - cubic(1 - ratio);
    case Ease::InOut:
        // Two half-size curves meet at 0.5: a ratio of 0.25 gives 0.0625, and 0.75 gives 0.9375.
        return ratio < 0.5 ? cubic(2 * ratio) / 2 : 1 - cubic(2 - 2 * ratio) / 2;
    case Ease::InQuad:
        return ratio * ratio;
    case Ease::OutQuad:
        return ratio * (2 - ratio);
    case Ease::InBack:
        return back(ratio);
    case Ease::OutBack:
        return 1 - back(1 - ratio);
    case Ease::OutBounce:
        return bounce(ratio);
    }
    return ratio;
}

Ease easeNamed(std::string_view name) {
    using Named = std::pair<std::string_view, Ease>;
    // The Quad eases have no entry, so "easeInQuad" comes out as Linear.
    constexpr std::array<Named, 6> NAMES{{{"easeIn", Ease::In},
                                          {"easeOut", Ease::Out},
                                          {"easeInOut", Ease::InOut},
                                          {"easeInBack", Ease::InBack},
                                          {"easeOutBack", Ease::OutBack},
                                          {"easeOutBounce", Ease::OutBounce}}};
    const auto* found = std::ranges::find(NAMES, name, &Named::first);
    return found == NAMES.end() ? Ease::Linear : found->second;
}

} // namespace pelmora
