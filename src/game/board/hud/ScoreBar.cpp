/*
 * Draws the score as a bar made of two end caps and a stretched centre, with three stars that
 * light up as thresholds are passed. show is the entry: it sets the fill, lights any newly reached
 * stars and returns their number. Each star is a grey picture with a lit one above it, which grows
 * over the grey when reached.
 */
#include "game/board/hud/ScoreBar.h"

#include "base/Numbers.h"
#include "display/Display.h"
#include "display/Image.h"
#include "framework/display/ImageUtil.h"
#include "framework/util/MMath.h"
#include "game/board/BoardArt.h"

namespace pelmora {

namespace {

// In design pixels, from the corner of the bar's background.
constexpr double FILL_LEFT = 18;
constexpr double FILL_RIGHT = 422;
constexpr double FILL_Y = 15;
constexpr std::array STAR_X{36.0, 150.0, 366.0};
constexpr double STAR_Y = 41;
constexpr Point STAR_SIZE{96, 94};

constexpr double STAR_TILT = -11.8;
constexpr double STAR_GROW_TIME = 0.6;

// Shares of the three-star score that a score must exceed.
constexpr double FIRST_STAR = 0.2;
constexpr double SECOND_STAR = 0.4;

} // namespace

void ScoreBar::build() {
    View::build();
    createContent();
    content->addChild(staticPicture("progressBgMc"));
    _leftCap = content->addChild(boardImage("starProgressPart3", adaptSize(Point{FILL_LEFT, FILL_Y})));
    // The natural width is read before fill(0) squeezes the cap, since fill measures against it.
    _capWidth = _leftCap->width();
    _center = content->addChild(boardImage("starProgressPart4", _leftCap->position() + Point{_capWidth, 0}));
    _rightCap = content->addChild(boardImage("starProgressPart3", _leftCap->position()));
    fill(0);

    // The grey ones first, so that their filter does not break the batch three times.
    for (std::size_t k = 0; k < _stars.size(); ++k) {
        _stars[k].grey = addStar(STAR_X[k]);
        ImageUtil::applyBlackWhiteFilter(*_stars[k].grey);
    }
    for (std::size_t k = 0; k < _stars.size(); ++k) {
        _stars[k].lit = addStar(STAR_X[k]);
        _stars[k].lit->setAlpha(0);
    }
}

std::shared_ptr<Image> ScoreBar::addStar(double x) {
    auto star = content->addChild(boardImage("star", adaptSize(Point{x, STAR_Y})));
    // Pivot and size come before the tilt, so each star turns about the middle of its left edge.
    star->alignPivot(HAlign::Left, VAlign::Center);
    star->setWidth(adaptSize(STAR_SIZE.x));
    star->setHeight(adaptSize(STAR_SIZE.y));
    star->setRotation(MMath::degToRad(STAR_TILT));
    return star;
}

int ScoreBar::show(int score) {
    // The first branch caps the bar at full, and also avoids a division by zero when the
    // three-star score is 0.
    fill(score >= _threeStarScore ? 1 : static_cast<double>(score) / _threeStarScore);
    // Stars do not go out again: a lower score shortens the bar but leaves the count. A jump in
    // score can light several at once.
    while (_litCount < starsFor(score)) {
        light(_stars.at(_litCount++));
    }
    return _litCount;
}

// Fills the left cap, then the centre, then the right cap. With a full width of 404 and caps of
// 20, half a share gives 202: 20 on the left, 182 of the centre's 364, and nothing on the right.
void ScoreBar::fill(double share) {
    const double fullWidth = adaptSize(FILL_RIGHT - FILL_LEFT);
    const double filled = share * fullWidth;
    const double centerWidth = fullWidth - 2 * _capWidth;
    const double rightWidth = std::clamp(filled - _capWidth - centerWidth, 0.0, _capWidth);
    _leftCap->setWidth(std::min(filled, _capWidth));
    _center->setWidth(std::clamp(filled - _capWidth, 0.0, centerWidth));
    // Mirrored, so it reaches leftward from its position.
    _rightCap->setScaleX(-rightWidth / _capWidth);
    // Moving right by its own width keeps the mirrored cap's inner edge at the end of the centre.
    _rightCap->setX(_center->x() + centerWidth + rightWidth);
}

// For a three-star score of 1000, 200 gives no star, 201 one, 401 two and 1000 three; the last
// limit need only be met.
int ScoreBar::starsFor(int score) const {
    if (score >= _threeStarScore) {
        return 3;
    }
    if (score > toInt(SECOND_STAR * _threeStarScore)) {
        return 2;
    }
    return score > toInt(FIRST_STAR * _threeStarScore) ? 1 : 0;
}

void ScoreBar::light(const Star& star) {
    star.lit->setScale(0);
    star.lit->setAlpha(1);
    // The grey star's scales are the target, as they hold the size set in addStar. The grey one
    // stays visible until the growth ends, so its place is not empty meanwhile.
    Tween& growth =
        globalClock().tween(star.lit, STAR_GROW_TIME).scaleX(star.grey->scaleX()).scaleY(star.grey->scaleY());
    growth.onComplete(star.grey.get(), [&grey = *star.grey] { grey.setAlpha(0); });
}

void ScoreBar::destroy() {
    for (const Star& star : _stars) {
        globalClock().removeTweens(star.lit);
    }
    View::destroy();
}

} // namespace pelmora
