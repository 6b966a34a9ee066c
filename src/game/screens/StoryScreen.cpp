/*
 * Plays two stories as movies one after the other, then leaves for the screen that the show state
 * asks for. add() starts story 1 after a short delay, and each movie reports back through
 * onLabelPassed, which keeps _episode current, and onEndStory, which starts the next story or
 * finishes. The next button jumps to an episode label worked out from that same _episode, and
 * skipping goes straight to onEndAllStorys. The button and end handlers first check isPlaying(),
 * so they change nothing before the first movie exists or after the show has ended.
 */
#include "game/screens/StoryScreen.h"

#include "animation/MovieCreators.h"
#include "display/AssetManager.h"
#include "display/Display.h"
#include "framework/sound/MusicManager.h"
#include "game/app/AppData.h"
#include "game/screens/LevelScreen.h"
#include "game/screens/MainMenu.h"
#include "game/screens/map/LevelPack.h"
#include "game/ui/Language.h"
#include "game/ui/Layout.h"
#include "game/ui/StageEdges.h"
#include "game/ui/buttons/ButtonUtil.h"
#include "services/OVMobileUtils.h"
#include "services/ServicesConfig.h"

#include <fmt/format.h>

#include <cmath>

namespace pelmora {
namespace {

// Episodes per story, story 1 first. The array's size also tells onEndStory how many stories there
// are.
constexpr std::array EPISODE_COUNTS{6, 5};
constexpr double START_DELAY = 0.25;

/// How much more than across a story may be stretched in height.
constexpr double GOOD_SCALE_VIEW = 1.25;

constexpr double BUTTON_INSET = 200;
constexpr double BUTTON_LIFT = 96;

// Stories count from 1, so story 2 reads index 1 and gives 5. A number other than 1 or 2 makes
// at() throw.
int episodeCount(int story) {
    return EPISODE_COUNTS.at(story - 1);
}

// Builds the frame label that opens an episode, padded to two digits: story 1, episode 2 gives
// start_s01ep02. The movies must carry exactly these labels.
std::string startLabel(int story, int episode) {
    return fmt::format("start_s{:02}ep{:02}", story, episode);
}

bool seesAds() {
    return !appData().wasAnyPurchase && !Main::CONFIG().paid;
}

} // namespace

void StoryScreen::add() {
    appData().needShowStory = false;
    appData().write();
    if (_showState == FIRST_SHOW && seesAds()) {
        OVMobileUtils::hideNativeBannerAd();
        app().isBottomAds = false;
    }

    Screen::add();
    createBackGround();
    app().mus->playLoop(Sound::MenuS);
    if (_showState != FIRST_SHOW) {
        addButton(Language::STORY_SKIP_BTN, BUTTON_INSET, &StoryScreen::onSkipStory);
    }
    addButton(Language::STORY_NEXT_BTN, DESIGN_WIDTH - BUTTON_INSET, &StoryScreen::onNextStory);
    addDelayedCall(globalClock(), START_DELAY, [this] { startStory(1); });
}

void StoryScreen::createBackGround() {
    addBackdrop(*content, "back_el2", assets().getTextureAtlas("story"));
}

void StoryScreen::addButton(const char* textKey, double x, void (StoryScreen::*handler)()) {
    addLiveContent(addCentered(*content, ButtonUtil::createSkipButton(getText(textKey), {}, {this, handler}),
                               {x, safeBottom() - BUTTON_LIFT}));
}

void StoryScreen::startStory(int story) {
    freeMovieObject(_movie);
    _story = story;
    _episode = 1;
    _movie = ImageUtil::createOnePlayMovie(fmt::format("story_part{}", story), app().animStory, {}, false,
                                           weakly(this, &StoryScreen::onEndStory));
    _movie->labelPassed.addListener(this, &StoryScreen::onLabelPassed);
    placeMovie();
    content->addChildAt(_movie, 1); // Over the background, under the buttons.
    globalClock().add(_movie);
}

void StoryScreen::placeMovie() {
    const double room = Main::stageHeight - app().bottomAdHeight();
    _movie->alignPivot(HAlign::Center, VAlign::Top);
    _movie->setWidth(Main::stageWidth);
    _movie->setHeight(std::round(room));
    // Filling the room may stretch the picture too far upright, so the vertical scale is capped:
    // with scaleX 1.0 and scaleY 1.5, it becomes 1.25. The height left over is then split evenly
    // above and below.
    _movie->setScaleY(std::min(_movie->scaleY(), GOOD_SCALE_VIEW * _movie->scaleX()));
    _movie->setPosition(Main::stageWidth / 2, (room - _movie->height()) / 2);
}

void StoryScreen::onLabelPassed(Movie* /*movie*/, const std::string& label) {
    for (int episode = 1; episode <= episodeCount(_story); ++episode) {
        if (label == startLabel(_story, episode)) {
            _episode = episode;
        }
    }
}

void StoryScreen::onNextStory() {
    playClick();
    if (!isPlaying()) {
        return;
    }
    // After the last episode there is no label to jump to, so the story ends as if its movie had
    // run out.
    if (_episode < episodeCount(_story)) {
        _movie->goTo(startLabel(_story, _episode + 1)).play();
    } else {
        onEndStory();
    }
}

void StoryScreen::onSkipStory() {
    playClick();
    if (isPlaying()) {
        onEndAllStorys();
    }
}

void StoryScreen::onEndStory() {
    if (!isPlaying()) {
        return;
    }
    if (_story < std::ssize(EPISODE_COUNTS)) {
        startStory(_story + 1);
    } else {
        onEndAllStorys();
    }
}

void StoryScreen::onEndAllStorys() {
    // Set first, so that a late tap or movie end can't change the screen a second time.
    _hasEnded = true;
    _movie->stop();
    if (seesAds()) {
        app().isBottomAds = true;
        app().showBottomBanner();
    }
    switch (_showState) {
    case FIRST_SHOW:
        appData().levelNum = 1;
        app().changeScreen<LevelScreen>();
        break;
    case NEED_TO_SHOW:
        app().changeScreen<LevelPack>();
        break;
    case DEFAULT_SHOW:
        app().changeScreen<MainMenu>();
        break;
    }
}

} // namespace pelmora
