/*
 * Draws the cover between two screens and picks the tip on it. `build` puts up the parts and sets
 * a delayed call, which dispatches `changeEvent`; after that the gate simply stays up. It leaves
 * when `resume` is called from outside: the parts fade, `destroyEvent` follows, and destroying the
 * gate is left to the listener.
 */
#include "game/screens/Gate.h"

#include "animation/MovieCreators.h"
#include "display/Display.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextUtil.h"
#include "framework/util/MathUtils.h"
#include "game/app/AppData.h"
#include "game/app/AppLayers.h"
#include "game/app/AppLooper.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/ui/Language.h"

#include <fmt/format.h>

#include <span>

namespace pelmora {

namespace {

constexpr double COVER_DELAY = 0.4;
constexpr double COVER_TIME = 0.4;
constexpr double FADE_TIME = 0.2;
constexpr double BACK_FADE_DELAY = 0.02;

// In design pixels.
constexpr double BALLOON_ABOVE_MIDDLE = 200;
constexpr double TIP_ABOVE_BOTTOM = 900;
constexpr double WORD_ABOVE_BANNER = 38;
constexpr double WORD_SIZE = 60;

/// The numbers in the tip movies' names.
using Tips = std::span<const int>;

constexpr std::array BOMB_TIPS{1, 2, 3, 1};
constexpr std::array CROSS_BOMB_TIPS{5, 6, 7, 8, 9, 10, 11};
constexpr std::array COLOR_BOMB_TIPS{12, 13, 14};
constexpr std::array COMBINATION_TIPS{15, 16, 17, 18, 19};
constexpr std::array DROP_DOWN_TIPS{20};

/// The tables to draw from, each with the same chance.
std::vector<Tips> tipsAfter(int levelNum) {
    // A table that is listed twice is drawn twice as often: here combinations come up in 2 of 6
    // draws, and each other table in 1 of 6.
    if (levelNum >= 13) {
        return {BOMB_TIPS, CROSS_BOMB_TIPS, COLOR_BOMB_TIPS, DROP_DOWN_TIPS, COMBINATION_TIPS, COMBINATION_TIPS};
    }
    if (levelNum == 12) {
        // Taking the first six cross bomb tips leaves 5 to 10 and holds back 11, which joins at
        // level 13 together with the drop-down tip.
        return {BOMB_TIPS, Tips(CROSS_BOMB_TIPS).first(6), COLOR_BOMB_TIPS, COMBINATION_TIPS, COMBINATION_TIPS};
    }
    if (levelNum >= 6) {
        return {BOMB_TIPS, CROSS_BOMB_TIPS, COLOR_BOMB_TIPS};
    }
    if (levelNum >= 4) {
        return {BOMB_TIPS, CROSS_BOMB_TIPS};
    }
    // Below level 3 the list is empty, which the caller turns into no tip at all.
    return levelNum == 3 ? std::vector<Tips>{BOMB_TIPS} : std::vector<Tips>{};
}

auto anyOf(const auto& choices) {
    // The choices must not be empty, since the highest index would then be -1.
    return choices[MathUtils::getRandomInt(0, static_cast<int>(choices.size()) - 1)];
}

} // namespace

std::optional<std::string> GateFactory::getMovieStrByMaxDoneLevel(int levelNum) {
    const std::vector<Tips> tables = tipsAfter(levelNum);
    if (tables.empty()) {
        return std::nullopt;
    }
    // Draws a table first and then a tip in it, so tips in short tables are likelier. At level 4,
    // tip 1 has a chance of 1/2 * 2/4 = 1/4, as it stands twice among four, while tip 5 has 1/2 *
    // 1/7 = 1/14.
    return fmt::format("gateTips{}Mc", anyOf(anyOf(tables)));
}

void Gate::build() {
    createContent(appLayers().gate);
    content->setTouchable(false);
    const double bottom = Main::stageHeight - Main::safeZoneBottom;

    _back = content->addChild(
        ImageUtil::createSquare("loading_bg_el1", 0, 0, Main::stageWidth, Main::stageHeight, false, *app().gateAtlas));

    _baloon =
        addMovie("baloonAnimation", Main::stageHeight / 2 - Main::safeZoneBottom - adaptSize(BALLOON_ABOVE_MIDDLE));

    _loadingWord = content->addChild(TextUtil::createTxt({}, getText(Language::LOADING_TXT), TextGetter::mainType,
                                                         WORD_SIZE, WHITE, HAlign::Center));
    _loadingWord->alignPivot(HAlign::Center, VAlign::Bottom);
    _loadingWord->setPosition(Main::stageWidth / 2, bottom - adaptSize(WORD_ABOVE_BANNER) - app().bottomAdHeight());
    _loadingWord->setAlpha(0);
    globalClock().tween(_loadingWord, FADE_TIME).alpha(1);

    if (const auto tip = GateFactory::getMovieStrByMaxDoneLevel(appData().maxDoneLevel)) {
        _tipMovie = addMovie(*tip, bottom - adaptSize(TIP_ABOVE_BOTTOM));
    }
    // With `TIME` at 1 the call comes after 0.4 + 0.4 * 1 = 0.8, when the loading word has long
    // finished its fade of 0.2.
    addDelayedCall(globalClock(), COVER_DELAY + COVER_TIME * TIME, &Gate::onCovered);
}

std::shared_ptr<Movie> Gate::addMovie(const std::string& name, double y) {
    auto movie = content->addChild(ImageUtil::createOnePlayMovie(name, *app().animGate));
    movie->setPosition(Main::stageWidth / 2, y);
    globalClock().add(movie);
    return movie;
}

void Gate::onCovered() {
    app().looper->destroyCurrentScreen();
    changeEvent.dispatch();
}

void Gate::resume() {
    app().snd->playSound(Sound::GateEndS);
    for (const auto& part : content->children()) {
        if (part != _back) {
            // An earlier tween on the same part would work against the fade.
            globalClock().removeTweens(part);
            globalClock().tween(part, FADE_TIME).alpha(0);
        }
    }
    // The background starts 0.02 after the other parts and ends last, at 0.22, so its completion
    // means that the whole gate has faded.
    globalClock().tween(_back, FADE_TIME).delay(BACK_FADE_DELAY).alpha(0).onComplete(this, [this] {
        destroyEvent.dispatch();
    });
}

void Gate::destroy() {
    for (const auto& part : content->children()) {
        // Drops the fades of `resume` as well, so a gate destroyed halfway does not dispatch
        // `destroyEvent` from them later.
        globalClock().removeTweens(part);
    }
    freeMovieObject(_baloon);
    freeMovieObject(_tipMovie);
    View::destroy();
}

} // namespace pelmora
