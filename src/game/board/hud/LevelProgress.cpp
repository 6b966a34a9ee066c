/*
 * Runs the level's counter of moves or seconds through its phases. A continue leads from Counting
 * to Effect, then Refilling, Effect again and back to Counting, driven by the time effect's events
 * and by step. Subclasses supply the rules, the text and the way the counter falls: moves drop on
 * the board's move event, seconds drop in countDown. The value is a double, while the player sees
 * index(). On a win convertToScores turns what is left into score and reports completion.
 */
#include "game/board/hud/LevelProgress.h"

#include "display/Display.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/TimeUtils.h"
#include "game/app/AppData.h"
#include "game/app/AppLooper.h"
#include "game/app/Application.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/Main.h"
#include "game/app/sound/SingleSound.h"
#include "game/board/BoardArt.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/effects/EffectMovie.h"
#include "game/board/hud/HudText.h"
#include "game/board/hud/TimeEffect.h"
#include "game/ui/TextKeys.h"

#include <cmath>

namespace pelmora {

namespace {

// In design pixels.
constexpr double CENTER_X = 38 + 171;
constexpr HudText::Style LABEL_STYLE{.size = 58, .maxWidth = 186};
constexpr double NUMBER_WIDTH = 170;
constexpr Point BONUS_MOVIE_PLACE{204, 127};
constexpr Point BONUS_TEXT_PLACE{206, 126};
constexpr HudText::Style BONUS_STYLE{.size = 76, .color = 0x0099FF};

} // namespace

void LevelProgress::build() {
    View::build();
    createContent(layers()->gameMenu, {0, Main::safeZoneTop});
    // Stops a timed counter as soon as the win is under way, so the seconds left are kept for the
    // bonus.
    loc()->preCompletedEvent.addListener(this, [this] { isActive = false; });
}

// A subclass must call this in build before its first setCounter, which may write to `_number`.
void LevelProgress::createTexts(const std::string& label, double labelY, double numberSize, double numberY) {
    content->addChild(make<HudText>(label, Point{CENTER_X, labelY}, LABEL_STYLE));
    _number = content->addChild(
        make<HudText>("", Point{CENTER_X, numberY}, HudText::Style{.size = numberSize, .maxWidth = NUMBER_WIDTH}));
    // setCounter redraws only on a change of index, so a counter that starts at 0 gets its text
    // here.
    _number->setText(counterText());
}

int LevelProgress::index() const {
    return toInt(_counter);
}

// Time changes the value by fractions each frame, but the text is rebuilt only when the shown
// number differs.
void LevelProgress::setCounter(double value) {
    const int shown = index();
    _counter = value;
    if (index() != shown) {
        _number->setText(counterText());
    }
}

void LevelProgress::spentProgress() {
    // A timed counter stands still until the first match, so the flag is set to let the next step
    // find the zero.
    loc()->wasFirstMatch = true;
    setCounter(0);
}

void LevelProgress::step() {
    if (_phase == Phase::Refilling) {
        refill();
    } else if (_phase == Phase::Counting) {
        countDown();
    }
}

void LevelProgress::recastProgress() {
    // A running effect means a continue is already being served.
    if (_timeEffect) {
        return;
    }
    loc()->levelProgresSnd->playSound();
    _timeEffect = engine()->add<TimeEffect>();
    _timeEffect->appearedEvent.addListener(this, &LevelProgress::onEffectAppeared);
    _timeEffect->disappearedEvent.addListener(this, &LevelProgress::onEffectDisappeared);
    // In this phase step does nothing; the effect's events move things on.
    _phase = Phase::Effect;
}

void LevelProgress::onEffectAppeared() {
    _phase = Phase::Refilling;
    resourceIsOut = false;
}

void LevelProgress::refill() {
    // Going back to Effect keeps refill from running again while the effect leaves. Counting
    // resumes in onEffectDisappeared.
    if (index() >= _rules.refillTarget) {
        app().snd->stopSound(Sound::TimeBackS);
        _phase = Phase::Effect;
        _timeEffect->onRemoveTimeEffect();
        return;
    }
    // Quarters are exact in binary, so the comparison is reliable: a timed refill from 0 sounds at
    // 0, 0.5, 1 and so on, every second frame.
    if (std::fmod(_counter, 0.5) == 0) {
        loc()->levelProgresSnd->playSound();
    }
    // Moves grow by 1 every 20 frames, seconds by 0.25 every frame, so 30 seconds from 0 take 120
    // frames.
    if (_refillFrame++ % _rules.refillFrames == 0) {
        setCounter(_counter + _rules.refillStep);
    }
}

void LevelProgress::onEffectDisappeared() {
    _phase = Phase::Counting;
    // Clearing the pointer ends isRecasting and allows another continue.
    std::exchange(_timeEffect, nullptr)->setShouldDestroy(true);
    // The turn that used the counter up ended without a look for the next move.
    loc()->startHintSearch();
}

int LevelProgress::endBonus() const {
    // The last frame of a timed level can carry the counter below zero, which must not cost score.
    return toInt(std::max(_counter, 0.0) * _rules.scorePerUnit);
}

void LevelProgress::convertToScores() {
    if (std::exchange(_isConverted, true)) {
        return;
    }
    // Kept before setCounter(0) wipes the value.
    progressLeft = std::max(_counter, 0.0);
    const int bonus = endBonus();
    // With no bonus to show, completion is reported at once; otherwise showBonus reports it when
    // its text has faded.
    if (bonus < 1) {
        loc()->completedEvent.dispatch();
        return;
    }
    loc()->setCurrentScore(loc()->currentScore() + bonus);
    setCounter(0);
    showBonus(bonus);
}

void LevelProgress::showBonus(int bonus) {
    _bonusMovie = content->addChild(EffectMovie::playOnce("add_score_anim", globalClock(),
                                                          weakly(this, [this] { EffectMovie::drop(_bonusMovie); })));
    _bonusMovie->setPosition(adaptSize(BONUS_MOVIE_PLACE));
    playSound(Sound::TaskCompleteS);

    const auto text = content->addChild(make<HudText>("+" + std::to_string(bonus), BONUS_TEXT_PLACE, BONUS_STYLE));
    text->alignPivot();
    text->setScale(0);
    // The text waits 0.1 s, grows for 0.8 s and fades for 0.5 s, so `completedEvent` follows after
    // 1.4 s of the game clock.
    gameClock().tween(text, 0.8).delay(0.1).scale(1).onComplete(
        this, [text] { gameClock().tween(text, 0.5).alpha(0).onComplete([] { loc()->completedEvent.dispatch(); }); });
}

void LevelProgress::destroy() {
    EffectMovie::drop(_bonusMovie);
    View::destroy();
}

MoveProgress::MoveProgress()
    : LevelProgress(
          {.scorePerUnit = GamePlayConfig::ONE_MOVE_SCORE, .refillTarget = 5, .refillStep = 1, .refillFrames = DELAY}) {
}

void MoveProgress::build() {
    LevelProgress::build();
    createTexts(getText(TextKeys::TXT_Moves) + ":", 30, 110, 91);
    setCounter(appData().getMoveByNum(appData().levelNum));
    loc()->moveEvent.addListener(this, &MoveProgress::onMove);
}

std::string MoveProgress::counterText() const {
    return std::to_string(index());
}

void MoveProgress::onMove() {
    setCounter(std::max(counter() - 1, 0.0));
    // Set again on each move, so the flag follows the counter.
    resourceIsOut = counter() <= 0;
}

TimeProgress::TimeProgress()
    : LevelProgress({.scorePerUnit = GamePlayConfig::ONE_SECOND_SCORE,
                     .refillTarget = 30,
                     .refillStep = 0.25,
                     .refillFrames = 1}) {}

void TimeProgress::build() {
    LevelProgress::build();
    createTexts(getText(TextKeys::txt_time), 17, 70, 96);
    setCounter(appData().getTimeByNumInSec(appData().levelNum));
}

std::string TimeProgress::counterText() const {
    return TimeUtils::getTimeString(index(), 1);
}

// The gate holds back the refill as well as the countdown.
void TimeProgress::step() {
    if (!isTipsShowing && loc()->wasFirstMatch && isActive) {
        LevelProgress::step();
    }
}

void TimeProgress::countDown() {
    if (loc()->isCompleted) {
        return;
    }
    if (counter() > 0) {
        // At the fast scale a frame of 0.02 s takes 0.09 s off the counter.
        setCounter(counter() - app().looper->prevPassedTime() * _timeScale);
        return;
    }
    setCounter(0);
    resourceIsOut = true;
    // A booster from the bar may have replaced the last tile that a goal lacked, and no turn has ended since.
    if (loc()->isIdle()) {
        // The win is checked before defeat is announced, so a goal met in the last moment is
        // noticed first.
        loc()->checkOnComplete();
    }
    loc()->onPreDefeat();
}

} // namespace pelmora
