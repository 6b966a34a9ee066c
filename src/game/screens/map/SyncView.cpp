/*
 * Stays invisible until a sync starts, then turns the arrows and wobbles the body until it is
 * destroyed. The end of the sync is passed on as `removeEvent`, and removing the view is left to
 * whoever listens. Without an `fbManager` it never shows.
 */
#include "game/screens/map/SyncView.h"

#include "animation/movie/StaticMovie.h"
#include "display/Display.h"
#include "game/app/Application.h"
#include "game/cloud/FbManager.h"
#include "game/ui/Layout.h"

#include <numbers>

namespace pelmora {

void SyncView::build() {
    View::build();
    createContent();
    content->setAlpha(0);

    _body = content->addChild(make<Sprite>());
    addStaticMovie(*_body, "syncViewBackStat", {}, app().animLevelPack);
    _arrows = addCentered(*_body, makeStaticMovie("fbArrowsStat", app().animLevelPack), {84, 86});
    _body->alignPivot();
    // Moving the body to its own pivot undoes the shift from `alignPivot`, so it stays in place
    // but scales about the pivot.
    _body->setPosition(_body->pivotX(), _body->pivotY());
    _body->setScale(1 - SCALE_POWER, 1 + SCALE_POWER);

    if (app().fbManager) {
        app().fbManager->startSyncEvent.addListener(this, &SyncView::onStartSync);
        app().fbManager->endSyncEvent.addListener(this, [this] { removeEvent.dispatch(); });
    }
}

void SyncView::onStartSync() {
    // A second start would set off another pair of endless tweens.
    app().fbManager->startSyncEvent.removeListeners(this);
    content->setAlpha(1);
    turn();
    wobble(SCALE_POWER);
}

void SyncView::turn() {
    // A full turn looks the same as none, so the jump back is not seen, and the next tween has its
    // whole way to go again.
    _arrows->setRotation(0);
    globalClock().tween(_arrows, 1).rotation(2 * std::numbers::pi).onComplete(this, &SyncView::turn);
}

// Swings between 1.08 by 0.92 and 0.92 by 1.08, half a second each way, by calling itself with the
// opposite sign.
void SyncView::wobble(double power) {
    globalClock().tween(_body, 0.5).scaleX(1 + power).scaleY(1 - power).onComplete(this, [this, power] {
        wobble(-power);
    });
}

void SyncView::destroy() {
    if (app().fbManager) {
        app().fbManager->startSyncEvent.removeListeners(this);
        app().fbManager->endSyncEvent.removeListeners(this);
    }
    // Both tweens start their own successors, so they end only by being removed.
    globalClock().removeTweens(_arrows);
    globalClock().removeTweens(_body);
    View::destroy();
}

} // namespace pelmora
