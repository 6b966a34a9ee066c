/*
 * Checks two kinds of number on the screen: a diamond counter that must mirror the bank, and a
 * countdown, both as formatted text and as a running timer. The tests that look at widgets read
 * the texts shown inside their content, not internal fields. The timer test moves the wall clock
 * separately from the frames it runs, so a countdown that merely added up frame time would fail
 * it.
 */
#include "base/Text.h"
#include "game/app/AppLayers.h"
#include "game/app/BonusesBank.h"
#include "game/dialogs/shop/DiamondsDialog.h"
#include "game/ui/Language.h"
#include "game/ui/plates/DiamondCounter.h"
#include "game/ui/timers/TimerElement.h"
#include "support/GameTest.h"
#include "support/Shown.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

using CountersTest = GameTest;

TEST_F(CountersTest, TheDiamondCounterFollowsTheBankAndOpensOneShop) {
    boot();
    const auto counter = make<DiamondCounter>(true);
    appLayers().diamond->addChild(counter->content);
    for (const int count : {12'345'678, 1'234'567'890}) {
        bonusesBank().setDiamondCount(count);
        EXPECT_THAT(textsIn(*counter->content), ElementsAre(std::to_string(count)));
        // Eight digits and ten digits must both end up in a field 200 units wide, so a long number
        // may not widen the counter.
        EXPECT_NEAR(shownIn<TextField>(*counter->content).at(0)->width(), adaptSize(200), 0.01);
    }
    // The body and the plus button are both tapped, yet a single shop may be open afterwards.
    tap(*counter->content);
    tap(*counter->plusBtn);
    EXPECT_NE(screen().getDialog<DiamondsDialog>(), nullptr);
    EXPECT_EQ(screen().getDialogCount(), 1);
    counter->destroy();
}

TEST_F(CountersTest, ACountdownShowsDaysFromTheThirdOn) {
    boot();
    const std::string day = toUpper(getText(Language::DAY_SHORT));
    // Three days are 259'200'000 ms: one millisecond less still counts in hours, as 71:59:59. The
    // last case is 100 days, 8'640'000'000 ms, plus 4 h 5 min 6 s.
    const std::pair<Milliseconds, std::string> texts[] = {
        {999, "00:00:00"},         {3'723'000, "01:02:03"},
        {259'199'999, "71:59:59"}, {259'200'000, "3" + day + " 00:00:00"},
        {-1, "00:00:00"},          {8'654'706'000, "100" + day + " 04:05:06"},
    };
    for (const auto& [left, text] : texts) {
        TimerData data;
        data.updateData(left);
        EXPECT_EQ(data.getFormattedTime(), text);
        // Zero on the display is not yet expiry: 999 ms reads 00:00:00 but is not expired, while
        // -1 reads the same and is.
        EXPECT_EQ(data.isTimeExpired(), left < 0);
    }
}

TEST_F(CountersTest, ACountdownFollowsTheWallClockExpiresOnceAndStartsAfresh) {
    boot();
    const auto timer = make<TimerBlockWithBack>();
    int expiries = 0;
    timer->TimerExpired.addListener([&] { ++expiries; });
    timer->StartTimer(9'000);
    // The second start replaces the first. Of 3'600'500 ms the clock takes 3'590'000 and the
    // frames 1'100, which leaves 9'400 ms, shown as nine seconds.
    timer->StartTimer(3'600'500);
    host().time().moveClock(3'590'000);
    run(1.1);
    EXPECT_THAT(textsIn(*timer->content), ElementsAre("00:00:09"));
    run(15);
    EXPECT_EQ(expiries, 1);

    timer->StartTimer(2'000);
    EXPECT_THAT(textsIn(*timer->content), ElementsAre("00:00:02"));
    // This listener destroys the timer while its own event is being sent, and the counting
    // listener must still have run exactly once more.
    timer->TimerExpired.addListener([&] { timer->destroy(); });
    run(5);
    EXPECT_EQ(expiries, 2);
}

} // namespace
} // namespace pelmora
