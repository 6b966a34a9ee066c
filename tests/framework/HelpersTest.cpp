/*
 * Pins down the exact results of the helpers for sizes, screens, random numbers, angles,
 * durations, dates, pools and tweens. Several results are unusual, and the tests hold them as they
 * are, so tidying a helper will show up here. Random functions are judged by tallying many draws,
 * and time is moved by the host's clock and zone rather than by waiting.
 */
#include "framework/device/DeviceInfo.h"
#include "framework/util/MMath.h"
#include "framework/util/MathUtils.h"
#include "framework/util/RandomUtil.h"
#include "framework/util/SimpleCache.h"
#include "framework/util/TimeUtils.h"
#include "framework/util/TweenManager.h"
#include "platform/Dates.h"
#include "support/FrameworkFixture.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

using HelpersTest = FrameworkFixture;

// A value that is not drawn gets no key, so matching the map's full contents also proves that
// nothing outside the range came up.
std::map<int, int> tally(const std::function<int()>& draw) {
    std::map<int, int> counts;
    for (int round = 0; round < 12000; ++round) {
        ++counts[draw()];
    }
    return counts;
}

// For 12,000 draws the standard deviation is at most about 55, reached at an even chance. A margin
// of 200 is more than three and a half times that, so a fair function rarely fails.
auto about(int count) {
    return testing::AllOf(testing::Gt(count - 200), testing::Lt(count + 200));
}

TEST_F(HelpersTest, DesignSizesFollowTheScaleFactor) {
    // Factor 4 is full size, 2 a half and 1 a quarter. Factor 3 gives full size too, not three
    // quarters. In adaptY the height grows along with the factor, so the result stays at 400.
    for (const auto& [factor, adapted] : {std::pair{4, 83.0}, {2, 41.5}, {1, 20.75}, {3, 83.0}}) {
        DeviceAdapt::setScaleFactor(factor);
        EXPECT_EQ(adaptSize(83), adapted);
        EXPECT_EQ(DeviceAdapt::deAdaptsize(adapted), 83);
        EXPECT_EQ(DeviceAdapt::adaptY(200, 1024 * factor), 400);
    }
    DeviceAdapt::setScaleFactor(0);
    EXPECT_FAILS_WITH((void)adaptSize(1), "DEV: set DeviceAdapt.scaleFactor = scaleFactor in Main");
}

TEST_F(HelpersTest, KnownScreensKeepBannersInsideTheirSafeAreas) {
    DeviceInfo info;
    info.init(1125, 2436, 1218);
    // The 234 is made of 132 at the top and 102 at the bottom. The safe zones are the same strips
    // in stage units: the stage is 1218 high for 2436 pixels, so they halve to 66 and 51.
    EXPECT_EQ(info.IPHONEX_SAFERECT_PORTRAIT, (Rect{0, 132, 1125, 2436 - 234}));
    EXPECT_EQ(info.IPHONEX_SAFERECT_LANDSCAPE, (Rect{132, 0, 2436 - 264, 1125 - 63}));
    EXPECT_EQ(info.BANNERAD_TOP_RECT, (Rect{0, 132, 1125, 150}));
    EXPECT_EQ(info.BANNERAD_BOTTOM_RECT->bottom(), 2436 - 102);
    EXPECT_EQ((Point{info.safeZoneTop, info.safeZoneBottom}), (Point{66, 51}));
    EXPECT_TRUE(info.isPhoneLong);

    // The same object is set up again, so values of the previous screen must not linger. Here the
    // banner keeps 40 clear of the bottom edge although the safe zone is 0.
    info.init(2732, 2048, 1000);
    EXPECT_EQ(info.BANNERAD_BOTTOM_RECT, (Rect{0, 2048 - 40 - 180, 2732, 180}));
    EXPECT_EQ(info.safeZoneBottom, 0);
    EXPECT_FALSE(info.isPhone);

    info.init(1080, 1920, 1000);
    EXPECT_EQ(info.BANNERAD_BOTTOM_RECT, (Rect{0, 1820, 1080, 100}));
}

TEST_F(HelpersTest, EachRandomFunctionCoversItsOwnRange) {
    EXPECT_THAT(tally([] { return MathUtils::getRandomInt(1, 3); }),
                ElementsAre(Pair(1, about(4000)), Pair(2, about(4000)), Pair(3, about(4000))));
    EXPECT_THAT(tally([] { return MathUtils::getRandomInt(5, 5); }), ElementsAre(Key(5)));
    // These results fit a cut towards zero of min + r * (max - min + 1), with r from 0 to 1. From
    // 9 and 5 it runs between 9 and 6, giving 8, 7 or 6. From -1 and 1 it runs from -1 to 2, and
    // the two thirds below 1 become 0.
    EXPECT_THAT(tally([] { return MathUtils::getRandomInt(9, 5); }), ElementsAre(Key(6), Key(7), Key(8)));
    EXPECT_THAT(tally([] { return MathUtils::getRandomInt(-1, 1); }), ElementsAre(Pair(0, about(8000)), Key(1)));
    EXPECT_THAT(tally([] { return RandomUtil::generateRandom(3, 0); }), ElementsAre(Key(0), Key(1), Key(2)));
    // Rounding 1 + r * 2 gives 2 for the whole middle half, and a quarter to each end.
    EXPECT_THAT(tally([] { return MMath::randomInt(1, 3); }), ElementsAre(Key(1), Pair(2, about(6000)), Key(3)));
    EXPECT_THAT(tally([] {
                    return RandomUtil::chooseWeighedItem(std::array{1.0, 0.0, 3.0});
                }),
                ElementsAre(Pair(0, about(3000)), Key(2)));
    // Index 0 takes half of the draws and index 1 a quarter. The remaining quarter yields 2, one
    // past the end of the array.
    EXPECT_THAT(tally([] {
                    return MathUtils::getNumWithProbability(std::array{25, 25});
                }),
                ElementsAre(Pair(0, about(6000)), Pair(1, about(3000)), Key(2)));
    EXPECT_THAT(RandomUtil::generateRandomArray(4), testing::UnorderedElementsAre(0, 1, 2, 3));
}

TEST_F(HelpersTest, AnAnglePointsBackFromWhereTheFingerIs) {
    // The angle is that of the line from the finger to the origin, with y pointing down: a finger
    // at (1, 1) looks along (-1, -1), which is -135 or 225. Without any distance the answer is 90.
    for (const auto& [finger, angle] : {std::pair{Point{1, 0}, 180.0},
                                        {{0, 1}, 270},
                                        {{0, -1}, 90},
                                        {{-1, 0}, 0},
                                        {{-1, 1}, 315},
                                        {{1, 1}, 225},
                                        {{0, 0}, 90}}) {
        EXPECT_DOUBLE_EQ(MathUtils::getAngle(0, 0, finger.x, finger.y), angle);
    }
}

TEST_F(HelpersTest, TheOddHelpersStayOdd) {
    // round() goes up only beyond a half and cuts negatives towards zero, as floor() does. ceil()
    // adds one even to a whole number.
    EXPECT_THAT(
        (std::array{MMath::round(2.5), MMath::round(2.6), MMath::round(-2.7), MMath::floor(-2.5), MMath::ceil(3)}),
        ElementsAre(2, 3, -2, -2, 4));
    EXPECT_TRUE(MMath::aproxEqual(1, 1.9));
    EXPECT_EQ(MMath::dayToMS(5), 432'000'000);
    // 25 days are 2,160,000,000 ms, above the 2,147,483,647 that 32 signed bits hold, so the
    // result turns negative.
    EXPECT_LT(MMath::dayToMS(25), 0);
    EXPECT_EQ(MMath::getVornIdByLvlv(1, 10), "69314718055994536931");
    // The text is cut into pairs "12", "x3" and "4"; a pair that is not a number counts as 0.
    EXPECT_THAT(MMath::strTo2IntArr("12x34"), ElementsAre(12, 0, 4));
    EXPECT_EQ(MathUtils::divideByIntegerAndFractal(7, 2), std::pair(3.0, 0.5));
    EXPECT_EQ(MathUtils::getMediumPoint(std::array{Point{2, 0}, Point{2, 1}, Point{2, 2}, Point{2, 3}}, 10),
              (Point{20, 25}));
    // Writing 5 into the four bits from bit 4 turns 0xFFF into 0xF5F. Shifted right by 2 that is
    // 0x3D7, whose low eight bits are 0xD7.
    EXPECT_EQ(MathUtils::readBitsFrom(MathUtils::writeBitsTo(0xFFF, 4, 4, 5), 2, 8), 0xD7);
}

TEST_F(HelpersTest, DurationsBecomeTexts) {
    EXPECT_EQ(TimeUtils::getTimeString(6000, 1), "100:00");
    EXPECT_EQ(TimeUtils::getTimeString(90, 60), "00:02");
    // 3,723,450 ms are 1 h 2 min 3.45 s; the hour is left out of the text.
    EXPECT_EQ(MMath::timeToText(3'723'450), "02:03.45");
    // At most two units appear, and a zero unit is left out. The trailing space after "1m " is
    // part of the result.
    for (const auto& [seconds, text] : {std::pair{0, ""},
                                        {59, "59s"},
                                        {60, "1m "},
                                        {61, "1m 1s"},
                                        {3661, "1h 1m"},
                                        {86460, "1d"},
                                        {90000, "1d 1h"}}) {
        EXPECT_EQ(TimeUtils::formatTimeMs(seconds * 1000, "d", "h", "m", "s"), text);
    }
}

TEST_F(HelpersTest, DatesAreComparedInLocalTime) {
    // Two hours ahead, evening is 23:00 on the 9th and night 01:00 on the 10th, while both fall on
    // the 9th in UTC.
    host.time().setZone([](Milliseconds) { return 2 * TimeUtils::HOUR; });
    const Milliseconds evening = parseIsoDate("2024-03-09T21:00:00Z").value();
    const Milliseconds night = evening + 2 * TimeUtils::HOUR;
    EXPECT_EQ(TimeUtils::getDaysBetween(night, evening), -1);
    EXPECT_TRUE(TimeUtils::isNextDay(evening, night));
    // Both times are cut to whole seconds first, so 2 ms across a boundary count as 1000.
    EXPECT_EQ(TimeUtils::getTimeBetween(evening + 999, evening + 1001), 1000);
    // This parser takes the clock as local time despite the "Z", so 23:00 here equals 21:00 UTC.
    // It needs the milliseconds, without which it gives nothing.
    EXPECT_EQ(TimeUtils::ParseDateStringToDate("at 2024-03-09T23:00:00,000Z"), evening);
    EXPECT_EQ(TimeUtils::ParseDateStringToDate("2024-03-09T23:00:00Z"), std::nullopt);
    EXPECT_EQ(TimeUtils::parseObjectToDate(Value::Record{{"__type", "Date"}, {"iso", "2024-03-09T21:00:00.000Z"}}),
              evening);
}

TEST_F(HelpersTest, APoolHandsOutTheLatestFirstAndThenMakesNewOnes) {
    std::vector<std::shared_ptr<Sprite>> made;
    SimpleCache<Sprite> pool([&] { return made.emplace_back(make<Sprite>()); }, 2);
    const std::vector taken{pool.getObject(), pool.getObject(), pool.getObject()};
    // Two objects are made in advance and come out last in, first out; the third request finds the
    // pool empty and makes one.
    EXPECT_THAT(taken, ElementsAre(made.at(1), made.at(0), made.at(2)));
    for (const auto& sprite : taken) {
        pool.setObject(sprite);
    }
    EXPECT_EQ(pool.size(), 3);
    EXPECT_EQ(pool.getObject(), made.at(2));
}

TEST_F(HelpersTest, ShortcutTweensRunWhileTheDisplayIsStoppedUnlessRemoved) {
    const auto cross = make<Sprite>();
    int timers = 0;
    TweenManager::tween(nullptr, 0.2, 0, TweenManager::LINEAR, [&] { ++timers; });
    TweenManager::tween(cross.get(), 0.5, 0.5, TweenManager::LINEAR, [] { FAIL(); }).alpha(0);
    display().stop();
    // After 0.5 s of delay the fade has run for 0.25 of its 0.5 s, so alpha stands at a half.
    // Removal freezes it there and its completion callback must not run.
    host.run(0.75);
    TweenManager::removeTweens(cross.get());
    host.run(1);
    EXPECT_EQ(timers, 1);
    EXPECT_NEAR(cross->alpha(), 0.5, 1e-6);
}

} // namespace
} // namespace pelmora
