/*
 * Runs the daily bonus in three steps that must keep their order. `checkOnSmartDailyBonus`
 * compares today with the last rewarded day, `defineIndexByState` moves the saved index, credits
 * the reward and saves, and the dialog then merely presents the day that the index names. The
 * dialog has no close button until today's cell has revealed its reward.
 */
#include "game/dialogs/gifts/SmartDailyBonusDialog.h"

#include "game/app/GamePlayConfig.h"
#include "game/dialogs/DialogTools.h"
#include "game/dialogs/gifts/OneDayView.h"
#include "game/dialogs/gifts/SmartDailyBonusConfig.h"
#include "platform/Dates.h"
#include "platform/Platform.h"
#include "platform/Time.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

namespace {

constexpr int DAYS = SmartDailyBonusConfig::DAYS;
constexpr double REVEAL_DELAY = 1.5;

struct DayPosition {
    Point corner;
    bool isTop;
    bool isBig;
};

// The index is the day less one. Cells alternate between an upper and a lower line, and only the
// seventh is big.
constexpr std::array<DayPosition, DAYS> VIEW_DAYS_POSITIONS{{
    {{108, 440}, true, false},
    {{245, 672}, false, false},
    {{382, 440}, true, false},
    {{519, 672}, false, false},
    {{655, 440}, true, false},
    {{792, 672}, false, false},
    {{931, 474}, true, true},
}};

} // namespace

SmartDailyBonusDialog::DayState SmartDailyBonusDialog::checkOnSmartDailyBonus() {
    if (appData().maxDoneLevel < GamePlayConfig::SMART_DAILY_BONUS_FROM_LEVEL) {
        // Too low a level is reported as the same day, for which nothing is credited.
        return SAME_DAY;
    }
    // Calendar days are compared, not spans of 24 hours: from 23:59 to 00:01 is already
    // `NEXT_DAY`. Every difference other than 0 and 1, a negative one too, is `SKIPED_DAY`.
    const auto daysSince = localDayOf(platform().time->now()) - localDayOf(appData().lastSmartDailyBonusDate.time);
    return daysSince == 0 ? SAME_DAY : daysSince == 1 ? NEXT_DAY : SKIPED_DAY;
}

void SmartDailyBonusDialog::defineIndexByState(DayState state) {
    // Leaving here keeps a day from being credited twice.
    if (state == SAME_DAY) {
        return;
    }
    int& day = appData().smartDailyBonusIndex;
    // On the next day 3 becomes 4, while 7 starts over at 1. A skipped day or an index of 0 leads
    // to 1 as well.
    day = state == NEXT_DAY && day > 0 && day < DAYS ? day + 1 : 1;
    appData().lastSmartDailyBonusDate = Date{platform().time->now()};
    OneDayView::creditSilently(day);
    // One write saves the index, the date and the new stocks together.
    appData().write();
}

void SmartDailyBonusDialog::build() {
    Dialog::build();
    createFramedPanel(1230, 1102);
    addStaticMovie(*_panel, "daily_bonus_bg_dialogMc ", {54, 332});
    createTitle(getText(Language::SMART_DAYLI_TITLE));
    addTextBelow(*_panel, getText(Language::SMART_DAYLI_DESCRIPT), {centerX(), 140}, {.maxWidth = 1120});
    addStaticMovie(*_panel, "DB_wayMc", {190, 556});
    createDays();
    adaptDialogSize();
    tweenDialog();
}

void SmartDailyBonusDialog::createDays() {
    // The index may still be 0 if no day was ever credited. The clamp keeps the access to `_days`
    // below in range.
    const int today = std::clamp(appData().smartDailyBonusIndex, 1, DAYS);
    for (int day = 1; day <= DAYS; ++day) {
        const auto& [corner, isTop, isBig] = VIEW_DAYS_POSITIONS[day - 1];
        _days.push_back(make<OneDayView>(day <= today, isTop, isBig, day));
        addAt(*_panel, _days.back()->content, corner);
    }
    // The bare pointer is captured by the delayed call and relies on `_days` to keep the cell
    // alive.
    OneDayView* cell = _days[today - 1].get();
    cell->show();
    // The close button appears about 2.2 seconds after the cells: 1.5 of delay and 0.7 of reveal.
    cell->shownEvent.addListener(this, [this] { createCloseButton(); });
    addDelayedCall(globalClock(), REVEAL_DELAY, [cell] { cell->startShowing(); });
}

void SmartDailyBonusDialog::onClose() {
    OVMobileUtils::showFullscreenAd(OVMobileUtils::ADLOCATION_DAILYBONUS);
    Dialog::onClose();
}

void SmartDailyBonusDialog::destroy() {
    // Each cell stops its own tween in `destroy`, so the cells go before the dialog does.
    for (const auto& day : _days) {
        day->destroy();
    }
    Dialog::destroy();
}

} // namespace pelmora
