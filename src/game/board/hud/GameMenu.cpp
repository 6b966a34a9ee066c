/*
 * Builds the level's head-up display and ties its parts to the board. What belongs to the lower
 * bar goes into `_bottomGroup`, so one change of its y moves the bar, boosters and score together.
 * The menu also stores the booster icons, the counter and the three-star score on the board, where
 * other code reaches them. At run time updateScore passes the board's score to the score bar and
 * hands the resulting stars to the counter.
 */
#include "game/board/hud/GameMenu.h"

#include "display/Image.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/GamePlayConfig.h"
#include "game/app/Main.h"
#include "game/board/BoardArt.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/GameModes.h"
#include "game/board/LevelLayers.h"
#include "game/board/hud/BonusIcon.h"
#include "game/board/hud/HudText.h"
#include "game/board/hud/LevelProgress.h"
#include "game/board/hud/ScoreBar.h"
#include "game/ui/TextKeys.h"
#include "game/ui/buttons/ButtonUtil.h"

namespace pelmora {

namespace {

// In design pixels.
constexpr Point BOTTOM_BAR{38, -216};
constexpr double BAR_X = BOTTOM_BAR.x;
// From left to right, the x of boosters 1, 2 and 3.
constexpr std::array COORDINATES{846.0, 1062.0, 1276.0};
constexpr Point SCORE_BAR = BOTTOM_BAR + Point{330, 76};
// The number's line must end inside the bar: the banner or the screen's edge follows at once.
constexpr Point LEVEL_LABEL = BOTTOM_BAR + Point{172, 34};
// This comes to y = -124, so a line of size 110 ends near -14, just above the group's origin at 0.
constexpr Point LEVEL_NUMBER = BOTTOM_BAR + Point{172, 92};
constexpr Point EVENT_CAT{298, -312};
// Measured from the right edge of the stage and from the lower end of the top safe zone.
constexpr Point PAUSE_MARGIN{128, 4};
constexpr double FILLER_OVERLAP = 8;

} // namespace

void GameMenu::build() {
    View::build();
    // The group must exist before the create methods below, which add their pictures to it.
    _bottomGroup = make<Sprite>();
    createContent(layers()->gameMenu);
    createBackgrounds();
    createLevelLabel();
    createPauseButton();
    createBoosterBar();
    createScoreBar();
    // The counter is a view of its own in the engine, so destroy below leaves it alone.
    if (loc()->isLevelForTime) {
        loc()->levelProgress = engine()->add<TimeProgress>();
    } else {
        loc()->levelProgress = engine()->add<MoveProgress>();
    }
    // The fillers join `content` ahead of the lower group, so the bar is drawn over them.
    // updateYPositions comes last because it places both the group and the fillers.
    createSafeZonesGraphics();
    content->addChild(_bottomGroup);
    updateYPositions();
}

void GameMenu::createBackgrounds() {
    const bool isEvent = GameModes::isChestEvent();
    content->addChild(staticPicture(isEvent ? "top_UI_bg_event" : "top_UI_bg", {adaptSize(BAR_X), Main::safeZoneTop}));
    _bottomGroup->addChild(staticPicture(isEvent ? "bottom_UI_event_bg" : "bottom_UI_bg", adaptSize(BOTTOM_BAR)));
    if (app().isBottomAds) {
        const auto filler = _bottomGroup->addChild(staticPicture("top_UI_bgel2a", {adaptSize(BAR_X), 0}));
        // The filler starts at the group's origin and runs down behind the banner and the bottom
        // safe zone. Dividing by scaleY brings the banner's height into stage units before the two
        // are added.
        filler->setHeight(Main::adHeight() / Main::scaleY + Main::safeZoneBottom);
        if (!isEvent) {
            _bottomGroup->addChild(staticPicture("bottom_UI_decor", {adaptSize(BAR_X), 0}));
        }
    }
}

void GameMenu::createLevelLabel() {
    // In the chest event a mirrored cat takes the place of the level's label and number.
    if (GameModes::isChestEvent()) {
        _bottomGroup->addChild(boardImage("cat_event2", adaptSize(EVENT_CAT)))->setScaleX(-1);
        return;
    }
    _bottomGroup->addChild(
        make<HudText>(getText(TextKeys::TXT_Level) + ":", LEVEL_LABEL, HudText::Style{.size = 58, .maxWidth = 186}));
    _bottomGroup->addChild(
        make<HudText>(std::to_string(appData().levelNum), LEVEL_NUMBER, HudText::Style{.size = 110, .maxWidth = 170}));
}

void GameMenu::createPauseButton() {
    const auto button = content->addChild(ButtonUtil::createButton("btn_redBg", "pause_icon", Point{}, onPause));
    // The button is placed by its centre, hence the half width and half height.
    button->setPosition(Main::stageWidth - button->width() / 2 - adaptSize(PAUSE_MARGIN.x),
                        button->height() / 2 + adaptSize(PAUSE_MARGIN.y) + Main::safeZoneTop);
    addLiveContent(button);
}

void GameMenu::onPause() {
    GameLocation& board = *loc();
    // Once the level is won, lost or about to be lost, the button no longer pauses.
    if (!board.isCompleted && !board.isDefeated && !board.isPreDefeated) {
        playSound(Sound::ClickS);
        board.pauseEvent.dispatch();
    }
}

void GameMenu::createBoosterBar() {
    // The array's order matches the booster numbers, with booster 1 at index 0.
    loc()->bonusIcon = {make<Bomb1Icon>(adaptSize(COORDINATES[0]), GamePlayConfig::BOMB_IAP_FROM_LEVEL),
                        make<Bomb2Icon>(adaptSize(COORDINATES[1]), GamePlayConfig::CROSS_BOMB_IAP_FROM_LEVEL),
                        make<Bomb3Icon>(adaptSize(COORDINATES[2]), GamePlayConfig::COLOR_BOMB_IAP_FROM_LEVEL)};
    for (const auto& icon : loc()->bonusIcon) {
        _bottomGroup->addChild(icon->content);
    }
}

void GameMenu::createScoreBar() {
    // The board and the bar get the same value, so both judge the stars by one score.
    loc()->threeStarScore = appData().getScoreByNum(appData().levelNum);
    _scoreBar = make<ScoreBar>(loc()->threeStarScore);
    _bottomGroup->addChild(_scoreBar->content)->setPosition(adaptSize(SCORE_BAR));
}

// Needs the counter and the score bar, so it can run only after build.
void GameMenu::updateScore() {
    loc()->levelProgress->starCount = _scoreBar->show(loc()->currentScore());
}

void GameMenu::createSafeZonesGraphics() {
    // The null tests let this be called again when the safe zones become known later: a filler
    // that exists is not added twice.
    if (Main::safeZoneTop != 0 && !_topFiller) {
        _topFiller = content->addChild(staticPicture("top_UI_bgel1", {adaptSize(BAR_X), 0}));
    }
    // With a banner, the filler from createBackgrounds already covers the bottom zone.
    if (Main::safeZoneBottom != 0 && !app().isBottomAds && !_bottomFiller) {
        _bottomFiller = content->addChild(staticPicture("top_UI_bgel2", {adaptSize(BAR_X), 0}));
    }
}

void GameMenu::updateYPositions() {
    // With a stage of 2000, a banner of 100 and a zone of 60, the group's origin lies at 1840.
    _bottomGroup->setY(Main::stageHeight - app().bottomAdHeight() - Main::safeZoneBottom);
    if (_topFiller) {
        // The filler's lower edge reaches a little past the safe zone, under which the top bar
        // begins, so no gap shows between them.
        _topFiller->setY(Main::safeZoneTop - _topFiller->height() + adaptSize(FILLER_OVERLAP));
    }
    if (_bottomFiller) {
        _bottomFiller->setY(_bottomGroup->y());
    }
}

void GameMenu::destroy() {
    // The score bar and the icons were made here and not added to the engine, so the menu has to
    // destroy them itself.
    _scoreBar->destroy();
    for (const auto& icon : loc()->bonusIcon) {
        icon->destroy();
    }
    View::destroy();
}

} // namespace pelmora
