/*
 * Shows one chest either as ready to open or with a countdown, and plays its opening. A tap passes
 * the checks for wait, lock and keys, then stores the opening time, lets the listener settle the
 * purchase, rebuilds the shut chest and starts the movie over it. The rebuild also runs when the
 * timer expires, which is how a waiting chest becomes ready again.
 */
#include "game/chest/map/ChestIcon.h"

#include "animation/MovieCreators.h"
#include "display/Display.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextUtil.h"
#include "framework/text/VornTextField.h"
#include "game/app/Application.h"
#include "game/chest/ChestEventData.h"
#include "game/chest/map/InfoDialogs.h"
#include "game/screens/Screen.h"
#include "game/ui/buttons/AnimatedButton.h"

namespace pelmora {

namespace {

// Looked up by position with the chest id, so the order must follow the ids.
constexpr std::array<ChestGraphicsData, 3> GRAPHICS{{
    {0, "event_box1", "event_box1_animation"},
    {1, "event_box2", "event_box2_animatiom"},
    {2, "event_box3", "event_box3_animation"},
}};

constexpr double COUNTDOWN_TOP = 126;
constexpr int COUNTDOWN_SIZE = 52;
constexpr int COUNTDOWN_WIDTH = 200;

// Seconds into the opening.
constexpr double PRIZES_AT = 0.8;
constexpr double SHUT_AGAIN_AT = 0.9;

} // namespace

const OneChestData& ChestIcon::ChestConfig() const {
    return *ChestsConfig::getObjectData(ChestsConfig::ChestOpenCost.at(_chestId).name);
}

void ChestIcon::build() {
    StandardTimerView::build();
    createContent();
    addStaticMovie(*content, "base_for_box");
    _shutChest = content->addChild(make<Sprite>());
    TimerExpired.addListener(this, &ChestIcon::createShutChest);
    createShutChest();
}

// The text pointer is cleared before the old children go, so that updateTimerText finds null and
// not a removed field. A ready chest leaves it null.
void ChestIcon::createShutChest() {
    _countdownText = nullptr;
    _shutChest->removeChildren(true);

    const char* symbol = GRAPHICS.at(_chestId).mainMovie;
    const auto chest = ImageUtil::createPsevStaticMovie(symbol, app().animLib, {}, true);
    chest->setName(symbol);
    _shutChest->addChild(
        make<DisplayContainerButton>(chest, std::nullopt, ButtonHandler{this, &ChestIcon::onTap}, true));

    // Readiness is read only here, so it changes only through a rebuild. A wait of 0 makes the
    // chest ready, while a positive one gets the text and the timer.
    const double wait = ChestEventData::GetEventChestDataByIndex(_chestId)->GetTimeForOpenChest();
    _canOpen = wait == 0;
    if (wait > 0) {
        _countdownText =
            _shutChest->addChild(TextUtil::createVornTxt(0, COUNTDOWN_TOP, "2d 03:44", TextGetter::mainType,
                                                         COUNTDOWN_SIZE, HAlign::Center, COUNTDOWN_WIDTH, DARK_TEXT));
        createTimer(toInt<Milliseconds>(wait));
    }
}

void ChestIcon::updateTimerText(const std::string& timeText) {
    if (_countdownText) {
        _countdownText->setText(timeText);
    }
}

// A waiting chest ignores the tap without a sound. A locked dialog still gives the click, but
// nothing more.
void ChestIcon::onTap() {
    if (!_canOpen) {
        return;
    }
    playClick();
    if (!_isUIUnlocked()) {
        return;
    }
    if (ChestEventData::KeysCount() < chestCost()) {
        app().currentScreen()->openDialog<NotEnoughKeysDialog>();
        return;
    }
    // Must come before createShutChest, which reads the remaining wait from this same chest data.
    ChestEventData::GetEventChestDataByIndex(_chestId)->SetOpenTime();
    EventBuyChest.dispatch();
    createShutChest();
    playOpening();
}

void ChestIcon::playOpening() {
    app().snd->playSound(Sound::Chest_openingS);
    // The rebuilt chest, countdown included, stays hidden under the movie and returns at 0.9
    // seconds, just after the prizes are released at 0.8.
    _shutChest->setVisible(false);
    _opening =
        content->addChild(ImageUtil::createOnePlayMovie(GRAPHICS.at(_chestId).openMovie, app().animLib, {}, false,
                                                        weakly(this, [this] { freeMovieObject(_opening); })));
    globalClock().add(_opening);
    addDelayedCall(globalClock(), PRIZES_AT, [this] { EventChestStartPrize.dispatch(); });
    addDelayedCall(globalClock(), SHUT_AGAIN_AT, [this] { _shutChest->setVisible(true); });
}

} // namespace pelmora
