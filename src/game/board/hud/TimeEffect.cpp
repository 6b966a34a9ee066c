/*
 * Darkens the stage around one window at its top and plays a start, a looping and a finishing
 * movie in the middle. Building fades the dark in, and the end of the start movie sends
 * appearedEvent and brings on the loop. onRemoveTimeEffect does the reverse and ends with
 * disappearedEvent. The three movies share one slot, so each replaces the one before.
 */
#include "game/board/hud/TimeEffect.h"

#include "display/Display.h"
#include "display/Image.h"
#include "game/app/Main.h"
#include "game/board/BoardArt.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/effects/EffectMovie.h"

namespace pelmora {

namespace {

// In design pixels.
constexpr double WINDOW_X = 96;
constexpr double BAR_HEIGHT = 226;

constexpr double LEAVE_DELAY = 0.3;

struct Movies {
    const char* start;
    const char* loop;
    const char* finish;
};

Movies movies() {
    if (loc()->isLevelForTime) {
        return {"Time_back_Start_anim", "Time_back_Loop_anim", "Time_back_Finish_anim"};
    }
    return {"add_moves_anim_start", "add_moves_anim_loop", "add_moves_anim_finish"};
}

} // namespace

void TimeEffect::build() {
    View::build();
    createContent(layers()->gameMenu);
    createBack();
    show(EffectMovie::playOnce(movies().start, globalClock(), weakly(this, [this] {
                                   appearedEvent.dispatch();
                                   show(EffectMovie::playInLoop(movies().loop, globalClock()));
                               })));
}

void TimeEffect::createBack() {
    _back = content->addChild(make<Sprite>());
    const auto window = _back->addChild(staticPicture("tint_gameplay_e2Mc", {adaptSize(WINDOW_X), Main::safeZoneTop}));
    window->setTouchable(true);
    const double barBottom = adaptSize(BAR_HEIGHT) + Main::safeZoneTop;
    // The covers meet without overlapping: right and left of the window down to barBottom, then
    // the full width below it. Only the window's own picture is left undarkened.
    _back->addChild(blackCover(Rect::fromEdges(window->bounds().right(), 0, Main::stageWidth, barBottom)));
    _back->addChild(blackCover(Rect::fromEdges(0, 0, window->x(), barBottom)));
    _back->addChild(blackCover(Rect::fromEdges(0, barBottom, Main::stageWidth, Main::stageHeight)));
    _back->setAlpha(0);
    globalClock().tween(_back, TIME).alpha(1);
}

void TimeEffect::show(std::shared_ptr<EffectMovie> movie) {
    EffectMovie::drop(_movie);
    _movie = content->addChild(std::move(movie));
    _movie->setPosition(Main::stageWidth / 2, Main::stageHeight / 2);
}

void TimeEffect::onRemoveTimeEffect() {
    // The finishing movie starts at once, while the dark waits 0.3 s and is gone after 0.5 s.
    globalClock().tween(_back, TIME).delay(LEAVE_DELAY).alpha(0);
    show(EffectMovie::playOnce(movies().finish, globalClock(), weakly(this, [this] { disappearedEvent.dispatch(); })));
}

void TimeEffect::destroy() {
    EffectMovie::drop(_movie);
    // The tweens belong to the global clock, not to this view, so they are taken off before the
    // view goes.
    globalClock().removeTweens(_back);
    View::destroy();
}

} // namespace pelmora
