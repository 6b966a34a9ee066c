#pragma once

#include "levels/Layout.h"
#include "platform/Random.h"

#include <set>

namespace pelmora {

/// Composes the levels after the hand-made ones from a shape, motifs and goals. Whether a draft plays well, and with
/// what limit and score, is for the tuner to find.
class Designer {
public:
    /// Starts from the hand-made levels, and plans what kind of level each of the others is to be.
    Designer(std::vector<LevelData> handMade, std::uint64_t seed);

    /// Puts a new draft in the level's place. It keeps the rules, and differs from every draft before it.
    LevelData& draft(int num);

    [[nodiscard]] std::vector<LevelData>& levels() { return _levels; }

private:
    struct Plan {
        GoalKinds goals;
        bool isTimed = false;
    };

    [[nodiscard]] bool repeatsNearbyShape(const LevelData& level) const;

    Random _random;
    std::vector<LevelData> _levels;
    std::vector<Plan> _plans;
    std::set<std::vector<std::vector<int>>> _boards;
};

} // namespace pelmora
