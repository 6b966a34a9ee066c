/*
 * Drops a banner from above the stage, plays its start movie once and its loop movie after that,
 * then a finish movie before it removes itself. Steps, not seconds, decide when it leaves, and
 * they are counted from the first step, so the drop uses up part of them. Each movie replaces the
 * one before through show, while the text fades separately.
 */
#include "game/dialogs/level/ShufflingDialog.h"

#include "display/Display.h"
#include "framework/text/TextUtil.h"
#include "game/app/Main.h"
#include "game/board/BoardArt.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/effects/EffectMovie.h"
#include "game/ui/TextKeys.h"

namespace pelmora {

namespace {

// In design pixels.
constexpr double BANNER_HEIGHT = 274;
constexpr double BANNER_RISE = 131;
constexpr double TEXT_SIZE = 96;
constexpr double TEXT_WIDTH = 610;
constexpr double ROW_SPACING = 10;
constexpr double SHADOW_DROP = 8;

constexpr Color SHADOW_COLOR = 0x9E015E;
constexpr int STEPS_SHOWN = 60;

// In seconds.
constexpr double DROP_TIME = 0.5;
constexpr double FADE_TIME = 0.2;
constexpr double FADE_DELAY = 0.1;

} // namespace

void ShufflingDialog::build() {
    View::build();
    playSound(Sound::DialogAppearingS);
    createContent(layers()->shuffling, {0, -adaptSize(BANNER_HEIGHT)});
    _text =
        content->addChild(TextUtil::getDoubleTextSprite(getText(TextKeys::TXT_Shuffle), TextGetter::mainType, TEXT_SIZE,
                                                        WHITE, SHADOW_COLOR, ROW_SPACING, SHADOW_DROP, TEXT_WIDTH));
    _text->setPosition(Main::stageWidth / 2, adaptSize(BANNER_RISE));
    _text->setAlpha(0);
    // The text sits BANNER_RISE below the content's origin, so stopping the content that far above
    // the stage's middle brings the text's position exactly to the middle.
    Tween& drop = globalClock().tween(content, DROP_TIME).y(Main::stageHeight / 2 - adaptSize(BANNER_RISE));
    drop.ease(Ease::OutBack).onComplete(this, &ShufflingDialog::onDropped);
}

void ShufflingDialog::onDropped() {
    show(EffectMovie::playOnce("bg_level_shuffling_start", globalClock(), weakly(this, [this] {
                                   show(EffectMovie::playInLoop("bg_level_shuffling_loop", globalClock()));
                               })));
    fadeText(1);
    playSound(Sound::DialogAppearing2S);
}

void ShufflingDialog::step() {
    // goOnShowing can reset the count even while the banner is leaving, so it could reach 60 a
    // second time. The flag is never cleared, which keeps the finish movie from starting twice; a
    // late reset does not call the banner back.
    if (++_index == STEPS_SHOWN && !std::exchange(_isLeaving, true)) {
        startDestroy();
    }
}

void ShufflingDialog::startDestroy() {
    playSound(Sound::DialogDisappearingS);
    show(EffectMovie::playOnce("bg_level_shuffling_finish", globalClock(), weakly(this, &ShufflingDialog::onRemove)));
    fadeText(0);
}

void ShufflingDialog::onRemove() {
    // The location's pointer is cleared as the banner marks itself for destruction, so the board
    // no longer finds a banner that is on its way out.
    loc()->shufflingDialog = nullptr;
    setShouldDestroy(true);
}

void ShufflingDialog::show(std::shared_ptr<EffectMovie> movie) {
    EffectMovie::drop(_movie);
    _movie = std::move(movie);
    // Index 0 keeps each new movie beneath the text, which was added earlier.
    content->addChildAt(_movie, 0);
}

void ShufflingDialog::fadeText(double alpha) const {
    globalClock().tween(_text, FADE_TIME).delay(FADE_DELAY).alpha(alpha);
}

void ShufflingDialog::destroy() {
    EffectMovie::drop(_movie);
    // The drop tween ends in a call to this object, so it must not outlive the banner.
    globalClock().removeTweens(content);
    globalClock().removeTweens(_text);
    View::destroy();
}

} // namespace pelmora
