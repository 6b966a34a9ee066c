#pragma once

#include "game/app/View.h"

#include <array>

namespace pelmora {

class Image;

/// The bar that fills toward the three-star score, with the three stars on it. Its maker places `content`.
class ScoreBar : public View {
public:
    explicit ScoreBar(int threeStarScore) : _threeStarScore(threeStarScore) {}

    /// Shows a score, and tells how many stars have been reached.
    int show(int score);

    void destroy() override;

protected:
    void build() override;

private:
    struct Star {
        std::shared_ptr<Image> grey;
        std::shared_ptr<Image> lit;
    };

    void fill(double share);
    [[nodiscard]] int starsFor(int score) const;
    std::shared_ptr<Image> addStar(double x);
    static void light(const Star& star);

    const int _threeStarScore;
    int _litCount = 0;
    double _capWidth = 0;
    std::shared_ptr<Image> _leftCap;
    std::shared_ptr<Image> _center;
    std::shared_ptr<Image> _rightCap;
    std::array<Star, 3> _stars;
};

} // namespace pelmora
