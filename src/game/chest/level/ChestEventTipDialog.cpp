/*
 * Slides a banner in over the board, holds it there and slides it out again. Once build has placed
 * it above the screen, each step schedules the next through the global clock: slideIn follows a
 * wait, onArrived the end of the first tween, and destroy the end of the second. The text depends
 * on the play count of the last played level.
 */
#include "game/chest/level/ChestEventTipDialog.h"

#include "animation/movie/StaticMovie.h"
#include "display/Display.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextUtil.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/board/Engine.h"
#include "game/board/GameModes.h"
#include "game/board/LevelLayers.h"
#include "game/chest/ChestEventData.h"
#include "game/ui/Language.h"
#include "game/ui/Layout.h"

#include <cmath>

namespace pelmora {

namespace {

constexpr double ICON_X = 62;
constexpr double TEXT_X = 361;
constexpr double TEXT_SIZE = 49;
constexpr double ROW_SPACING = 18;
constexpr double TEXT_WIDTH = 765;
constexpr double HIDDEN_Y = -200;
constexpr double SHOWN_Y = 200;

constexpr double WAIT_TIME = 1;
constexpr double SLIDE_TIME = 0.5;
constexpr double STAY_TIME = 4;

} // namespace

void ChestEventTipDialog::show() {
    if (GameModes::isChestEvent() && engine() != nullptr) {
        _lastShown = engine()->add<ChestEventTipDialog>();
    }
}

void ChestEventTipDialog::build() {
    View::build();
    createContent(layers()->gameMenu, {std::round(Main::stageWidth / 2), adaptSize(HIDDEN_Y)});
    const EventLevelData* level = ChestEventData::GetLastPlayedEventLevelData();
    // SetLevelStartTime counts a try as it begins, so during the first one the count is already 1.
    // Without level data the text for the first try is used.
    const bool isFirstTry = level == nullptr || level->playCount <= 1;
    const std::string text = getText(isFirstTry ? Language::EVENT_LEVEL_ATTEMPT1 : Language::EVENT_LEVEL_ATTEMPT2);

    const double middle = DeviceAdapt::deAdaptsize(addStaticMovie(*content, "bg_tips_BgMc")->height()) / 2;
    const auto lines =
        TextUtil::getTextSpriteNew(text, TextGetter::mainType, TEXT_SIZE, DARK_TEXT, ROW_SPACING, HAlign::Left);
    squeeze(*addAnchored(*content, lines, {TEXT_X, middle}, HAlign::Left, VAlign::Center), TEXT_WIDTH);
    addAnchored(*content, makeStaticMovie("notification_icone_nough keys"), {ICON_X, middle}, HAlign::Left,
                VAlign::Center);
    content->alignPivot();
    addDelayedCall(globalClock(), WAIT_TIME, &ChestEventTipDialog::slideIn);
}

void ChestEventTipDialog::slideIn() {
    // The top safe zone is added to the resting place only; the hidden place is above the screen
    // anyway.
    Tween& slide = globalClock().tween(content, SLIDE_TIME).y(adaptSize(SHOWN_Y) + Main::safeZoneTop);
    slide.ease(Ease::Out).onComplete(this, &ChestEventTipDialog::onArrived);
}

void ChestEventTipDialog::onArrived() {
    app().snd->playSound(Sound::DialogAppearingS);
    // The delay is what holds the banner in place. From build to destroy the clock runs 1 + 0.5 +
    // 4 + 0.5 = 6.
    Tween& slide = globalClock().tween(content, SLIDE_TIME).delay(STAY_TIME).y(adaptSize(HIDDEN_Y));
    slide.ease(Ease::In).onComplete(this, &ChestEventTipDialog::destroy);
}

void ChestEventTipDialog::destroy() {
    // The view can be destroyed in the middle of a slide, whose completion would otherwise call
    // into a view that is gone.
    globalClock().removeTweens(content);
    setShouldDestroy(true);
    View::destroy();
}

} // namespace pelmora
