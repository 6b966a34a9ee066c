/*
 * Checks the daily bonus by moving the host's clock and paying a visit at each new time. A visit
 * asks checkOnSmartDailyBonus for the state and hands it to defineIndexByState, which sets the day
 * and gives its gift. The dialog only reveals what was already given.
 */
#include "DialogsTest.h"
#include "framework/util/TimeUtils.h"
#include "game/dialogs/gifts/SmartDailyBonusDialog.h"
#include "platform/Dates.h"

namespace pelmora {

namespace {

using Bonus = SmartDailyBonusDialog;

class DailyBonusTest : public DialogsTest {
protected:
    void SetUp() override {
        start();
        appData().maxDoneLevel = 10;
    }

    /// The day that a visit so many days later is given.
    int visitAfter(int days) {
        // The clock moves on from where it stands, so visits add up and 0 means a second visit on
        // the same day.
        host().time().moveClock(days * TimeUtils::DAY);
        Bonus::defineIndexByState(Bonus::checkOnSmartDailyBonus());
        return appData().smartDailyBonusIndex;
    }

    void setClock(const char* iso) { host().time().moveClock(*parseIsoDate(iso) - host().time().now()); }
};

TEST_F(DailyBonusTest, RunsItsWeekAndStartsAgainAfterItOrAfterAMissedDay) {
    appData().maxDoneLevel = 9;
    EXPECT_EQ(visitAfter(0), 0);
    appData().maxDoneLevel = 10;
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(visitAfter(1), day);
        EXPECT_EQ(visitAfter(0), day);
    }
    // The second visit of each day has added nothing to these sums.
    EXPECT_EQ(appData().diamondCount, 30 + 2 + 3 + 4 + 5);
    EXPECT_EQ(std::tie(appData().bomb1Count, appData().bomb2Count, appData().bomb3Count), std::tuple(3, 3, 3));
    EXPECT_EQ(visitAfter(1), 1);
    EXPECT_EQ(visitAfter(1), 2);
    EXPECT_EQ(visitAfter(2), 1);
}

TEST_F(DailyBonusTest, YesterdayIsTheDateBeforeEvenAfterAShortDay) {
    const Milliseconds summerTime = *parseIsoDate("2031-03-30T01:00Z");
    host().time().setZone([=](Milliseconds moment) { return (moment < summerTime ? 1 : 2) * TimeUtils::HOUR; });
    setClock("2031-03-30T12:00+02:00");
    visitAfter(0);
    // This is 22:30 UTC on the 30th. Going back 24 hours would give 23:30 on the 29th, local time,
    // and miss the 30th, which has only 23 hours.
    setClock("2031-03-31T00:30+02:00");
    EXPECT_EQ(Bonus::checkOnSmartDailyBonus(), Bonus::NEXT_DAY);
}

TEST_F(DailyBonusTest, TheGiftIsSavedBeforeItsRevealAndCountedOnce) {
    visitAfter(0);
    EXPECT_EQ(saved("diamondCount"), Value(32));
    open<Bonus>();
    EXPECT_THAT(buttons(), Not(Contains("btn_close2")));
    run(2);
    closeTopDialog();
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_EQ(std::pair(appData().diamondCount, appData().extraDiamondCount), std::pair(32, 0));
}

} // namespace

} // namespace pelmora
