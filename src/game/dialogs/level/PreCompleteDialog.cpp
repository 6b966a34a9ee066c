/*
 * Plays a one-time banner movie with a random cheer over a darkened screen. The end of the movie
 * calls `onRemove`, which tells the board through its event that it may go on. Tweens on the
 * banner and the text are stopped on both ways out, `startDestroy` and `onRemove`.
 */
#include "game/dialogs/level/PreCompleteDialog.h"

#include "animation/MovieCreators.h"
#include "framework/text/TextUtil.h"
#include "framework/util/MathUtils.h"
#include "game/board/GameLocation.h"
#include "game/dialogs/DialogTools.h"

namespace pelmora {

namespace {

constexpr std::array EXCLAMATIONS{"regular_exclamation1", "regular_exclamation2", "regular_exclamation3",
                                  "regular_exclamation4", "regular_exclamation5"};
constexpr Color OUTLINE = 0x9E015E;

} // namespace

void PreCompleteDialog::build() {
    Dialog::build();
    playSound(Sound::PinkLineS);
    createBlackBack();
    createPanel();
    _panel->setPosition(Main::stageWidth / 2, Main::stageHeight / 2 - Main::adHeight());

    _banner = _panel->addChild(ImageUtil::createOnePlayMovie("bg_level_completed", *app().animLib, {}, false,
                                                             weakly(this, &PreCompleteDialog::onRemove)));
    _banner->setAlpha(0);
    // The movie joins the clock only after the fade-in, so its frames do not run while it is still
    // appearing.
    globalClock().tween(_banner, TIME).alpha(1).onComplete(this, [this] { globalClock().add(_banner); });

    // The range runs from 0 to 4 for the five keys; `at` would throw on an index beyond them.
    const char* key = EXCLAMATIONS.at(MathUtils::getRandomInt(0, EXCLAMATIONS.size() - 1));
    _exclamation =
        _panel->addChild(TextUtil::getDoubleTextSprite(getText(key), TextGetter::mainType, 96, WHITE, OUTLINE, 10, 8));
    _exclamation->setAlpha(0);
    // The cheer fades in from 0.6 to 0.8 seconds and out from 1.9 to 2.1, both counted from the
    // build.
    globalClock().tween(_exclamation, 0.2).delay(0.6).alpha(1);
    globalClock().tween(_exclamation, 0.2).delay(1.9).alpha(0);
}

void PreCompleteDialog::stopTweens() {
    globalClock().removeTweens(_banner);
    globalClock().removeTweens(_exclamation);
}

void PreCompleteDialog::startDestroy() {
    stopTweens();
    Dialog::startDestroy();
}

void PreCompleteDialog::onRemove() {
    stopTweens();
    freeMovieObject(_banner);
    // The board may already be gone, in which case nobody is told.
    if (loc()) {
        loc()->EventPreCompleteAniamtionEnded.dispatch();
    }
    Dialog::onRemove();
}

} // namespace pelmora
