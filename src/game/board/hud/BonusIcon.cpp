/*
 * Draws one button of the booster bar and takes its booster from the tap to the tile. A tap passes
 * through onTap to useBonus, which arms the booster, disarms it or asks for the shop. The armed
 * number sits in the board's `takenBombNum`, which the icons share, so one of them at a time can
 * be armed. setBomb then spends the armed booster on a cell. The stock itself lives in
 * BonusesBank; the icon reads it anew at each redraw and listens for changes.
 */
#include "game/board/hud/BonusIcon.h"

#include "display/Display.h"
#include "display/Image.h"
#include "framework/util/MMath.h"
#include "game/app/AppData.h"
#include "game/app/BonusesBank.h"
#include "game/board/BoardArt.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/hud/HudText.h"
#include "game/board/tiles/Tile.h"
#include "game/board/tiles/TileFactory.h"
#include "game/board/turn/TileChanger.h"
#include "game/board/turn/TileManager.h"
#include "game/board/tutorial/TipManager.h"
#include "game/ui/buttons/ButtonUtil.h"

namespace pelmora {

namespace {

// In design pixels.
constexpr double ICON_Y = -232;
constexpr Point COUNT_PLACE{176, 152};
constexpr HudText::Style COUNT_STYLE{.size = 42, .color = HudText::BROWN, .maxWidth = 76};
constexpr Point BADGE_CORNER{134, 112};
constexpr double CROSS_MARK_SIZE = 122;

constexpr double CROSS_MARK_TIME = 0.5;

/// The cross on a cell that cannot take the armed booster.
class NotInvalid : public View {
public:
    explicit NotInvalid(Point pos) : _pos(pos) {}

    // The tween works on `content` and its callback holds `this`, so it is removed before the view
    // goes.
    void destroy() override {
        independentClock().removeTweens(content);
        View::destroy();
    }

protected:
    void build() override {
        View::build();
        createContent(layers()->tile, _pos);
        const auto mark = content->addChild(centeredImage("closeSign"));
        mark->setWidth(adaptSize(CROSS_MARK_SIZE));
        mark->setHeight(adaptSize(CROSS_MARK_SIZE));
        // The mark stands for 0.5 s and then fades for 0.5 s, so it is gone after one second.
        Tween& fade = independentClock().tween(content, CROSS_MARK_TIME).delay(CROSS_MARK_TIME).alpha(0);
        fade.onComplete(this, [this] { setShouldDestroy(true); });
    }

private:
    const Point _pos;
};

// The same cross serves both badges: turned by 45 degrees it reads as a plus, at 0 as a cross. The
// images are centred on the badge's origin, so half the disc's size is added to bring its upper
// left corner to BADGE_CORNER.
std::shared_ptr<Sprite> makeBadge(std::string_view back, double signDegrees) {
    auto badge = make<Sprite>();
    const auto disc = badge->addChild(centeredImage(back));
    badge->addChild(centeredImage("closeSign"))->setRotation(MMath::degToRad(signDegrees));
    badge->setPosition(adaptSize(BADGE_CORNER) + Point{disc->width(), disc->height()} * 0.5);
    badge->setVisible(false);
    return badge;
}

// Boosters count from 1 and their tiles follow one another from TILE_BOMB, so booster 3 gives
// TILE_BOMB + 2.
int tileNumOf(int boosterNum) {
    return TilesInfo::TILE_BOMB + boosterNum - 1;
}

} // namespace

void BonusIcon::build() {
    View::build();
    createContent(nullptr, {_x, adaptSize(ICON_Y)});
    const bool isAvailable = appData().levelNum > _firstLevel;
    const std::string picture(TileFactory::getTileStrByNum(tileNumOf(_boosterNum)));
    content->addChild(ButtonUtil::createBonusButton(picture, Point{}, isAvailable, {this, &BonusIcon::onTap}));
    // A locked icon ends here without a count, badges or a listener, which is why updateTextField
    // tests `_boosterCount` first.
    if (!isAvailable) {
        return;
    }
    // The event carries the number of the booster that changed, and each icon picks out its own.
    bonusesBank().EventBombsChanged.addListener(this, [this](BonusesBank*, int boosterNum) {
        if (boosterNum == _boosterNum) {
            updateTextField();
        }
    });
    _boosterCount = content->addChild(make<HudText>("0", COUNT_PLACE, COUNT_STYLE));
    _plusBadge = content->addChild(makeBadge("btn_greenBg", 45));
    _disarmBadge = content->addChild(makeBadge("btn_red2Bg", 0));
    updateTextField();
}

void BonusIcon::updateTextField() {
    if (_boosterCount) {
        const int stock = BonusesBank::bombCount(_boosterNum);
        _boosterCount->setText(std::to_string(stock));
        // The plus offers a purchase, so it needs both an empty stock and a board in play.
        _plusBadge->setVisible(stock <= 0 && _isGamePlayState);
    }
}

void BonusIcon::setIsGamePlayState(bool isGamePlayState) {
    _isGamePlayState = isGamePlayState;
    updateTextField();
}

void BonusIcon::onTap() {
    if (loc() == nullptr || !_isGamePlayState || (loc()->tipManager && loc()->tipManager->currentTip)) {
        return;
    }
    playSound(Sound::ClickS);
    useBonus();
}

// Arming takes nothing from the stock; that waits for setBomb, so a second tap can disarm at no
// cost. While another booster is armed the tap does nothing, and that one must be disarmed or used
// first.
void BonusIcon::useBonus() {
    GameLocation& board = *loc();
    if (board.takenBombNum == _boosterNum) {
        disarm();
    } else if (board.takenBombNum != GameLocation::NO_BOMB) {
        return;
    } else if (BonusesBank::bombCount(_boosterNum) > 0) {
        board.takenBombNum = _boosterNum;
        _disarmBadge->setVisible(true);
    } else {
        board.shopEvent.dispatch(_boosterNum);
    }
}

void BonusIcon::disarm() {
    loc()->takenBombNum = GameLocation::NO_BOMB;
    _disarmBadge->setVisible(false);
}

void BonusIcon::setBomb(Cell cell) {
    GameLocation& board = *loc();
    Tile& tile = *board.tileMatrix.getValue(cell);
    // A refused cell returns before disarm, so the booster stays armed and the player can choose
    // another tile.
    if (!TilesInfo::isColor(tile.tileNum) || tile.lockNum() > 0) {
        playSound(Sound::BadMoveS);
        engine()->add<NotInvalid>(cellCenter(cell));
        return;
    }
    // This is a reference into the bank, so the next line changes the real stock, which must
    // happen before the redraw and the write.
    int& stock = BonusesBank::bombCount(_boosterNum);
    stock = std::max(stock - 1, 0);
    updateTextField();
    appData().write();
    disarm();

    board.removeHint();
    board.tileChanger->nullFirstTile();
    board.tileManager->forceChangeTile(tile, tileNumOf(_boosterNum));
    // After the change, or the hint could point at the tile that has just gone.
    board.startHintSearch();
    constexpr std::array USES{&GameLocation::bomb1Used, &GameLocation::bomb2Used, &GameLocation::bomb3Used};
    // The board has one use counter for each booster, chosen here by a pointer to member: booster
    // 1 takes index 0. `at` throws for a number outside 1 to 3.
    ++(board.*USES.at(_boosterNum - 1));
    playSound(Sound::PutBonusS);
}

void BonusIcon::destroy() {
    bonusesBank().EventBombsChanged.removeListeners(this);
    View::destroy();
}

} // namespace pelmora
