/*
 * Plays a chest's reveal in steps that start one another. The caller raises the booster counters,
 * dims and blocks the dialog, and starts the bursts; when the last burst has opened, every unit
 * with a counter flies there, and the last landing saves the data, removes the bursts and lifts
 * the shade. The count of opened bursts and the list of flying units decide when the next step
 * begins. The counters must be up before the flights, because a booster's target is read from its
 * icon.
 */
#include "game/chest/reveal/BonusAnimator.h"

#include "display/Display.h"
#include "game/app/AppData.h"
#include "game/app/AppLayers.h"
#include "game/app/Application.h"
#include "game/app/BonusesBank.h"
#include "game/app/Main.h"
#include "game/board/hud/BonusIcon.h"
#include "game/chest/reveal/BoosterImageMap.h"
#include "game/chest/reveal/FlyingBonus2.h"
#include "game/chest/reveal/OpeningBonus.h"
#include "game/ui/Layout.h"

#include <cmath>

namespace pelmora {

namespace {

constexpr int ALWAYS_AVAILABLE = -1;
constexpr double ICON_MARGIN = 280;
constexpr double ICON_RISE_TIME = 0.4;
constexpr double ICON_RISE_STAGGER = 0.1;
// One time for each of the three icons, so the middle one sinks a little more slowly; the two
// lists must stay equally long.
constexpr std::array ICON_SINK_TIMES{0.3, 0.34, 0.3};

constexpr Point DIAMOND_COUNTER{1042, 74};
constexpr Point INTO_COUNTER{70, 70};

constexpr double SHADE_TIME = 0.5;
constexpr double FLIGHT_STAGGER = 0.2;

double iconsShownY() {
    return Main::stageHeight - app().bottomAdHeight() - adaptSize(230) - Main::safeZoneBottom;
}

double iconsHiddenY() {
    return iconsShownY() + adaptSize(450);
}

Point placeOf(const GiftBoosterData& gift) {
    return {static_cast<double>(gift.openBoosterPosX), static_cast<double>(gift.openBoosterPosY)};
}

template <class T>
void freeOne(std::vector<std::shared_ptr<T>>& views, T* view) {
    // The list still owns the view while destroy() runs, so the raw pointer stays valid until the
    // erase.
    view->destroy();
    std::erase(views, shared(view));
}

template <class T>
void freeAll(std::vector<std::shared_ptr<T>>& views) {
    // The list is emptied before the loop, so nothing that destroy() sets off can change the
    // sequence being walked.
    for (const auto& view : std::exchange(views, {})) {
        globalClock().removeTweens(view->content);
        view->destroy();
    }
}

} // namespace

void BonusAnimator::showBonusesIcons() {
    // Set even when the row is already up, because each further chest is a new reveal that
    // destroy() may have to settle.
    _isRevealing = true;
    if (!_icons.empty()) {
        return;
    }
    _icons = {make<Bomb1Icon>(0, ALWAYS_AVAILABLE), make<Bomb2Icon>(0, ALWAYS_AVAILABLE),
              make<Bomb3Icon>(0, ALWAYS_AVAILABLE)};
    const double left = adaptSize(ICON_MARGIN);
    const double right = Main::stageWidth - _icons.back()->content->width() - left;
    for (int i = 0; const auto& icon : _icons) {
        icon->setIsGamePlayState(false);
        // The factors 0, 0.5 and 1 spread the icons evenly: with left 280 and right 800 the middle
        // one stands at 540. They start hidden below and rise 0.1 seconds apart.
        _container->addChild(icon->content)->setPosition(std::lerp(left, right, i / 2.0), iconsHiddenY());
        Tween& rise = globalClock().tween(icon->content, ICON_RISE_TIME).delay(ICON_RISE_STAGGER * i++);
        rise.y(iconsShownY()).ease(Ease::OutBack);
    }
}

void BonusAnimator::hideBoosters() {
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        globalClock().tween(_icons[i]->content, ICON_SINK_TIMES.at(i)).y(iconsHiddenY()).ease(Ease::InBack);
    }
}

void BonusAnimator::onSelectedPanel() {
    freeImageObject(_inputBlocker);
    // At alpha 0 it cannot be seen, but being touchable it still catches the taps.
    _inputBlocker = addBackdrop(*appLayers().diamond, "blackBack");
    _inputBlocker->setAlpha(0);
    _inputBlocker->setTouchable(true);

    freeImageObject(_shade);
    _shade = addBackdrop(*_panel, "blackBack");
    const double scale = _panel->scaleX();
    // The shade is the panel's child, so it has to undo the panel's place and scale to cover the
    // stage. With the panel at 100 and scale 0.5 it goes to -200, and 100 - 200 * 0.5 = 0. This
    // relies on the panel having the same scale both ways.
    _shade->setPosition(_panel->position() * (-1 / scale));
    _shade->setScale(_shade->scaleX() / scale, _shade->scaleY() / scale);
    _shade->setAlpha(0);
    globalClock().tween(_shade, SHADE_TIME).alpha(1);
}

void BonusAnimator::startBoostersAnimation(std::vector<GiftBoosterData> data) {
    _gifts = std::move(data);
    _openedCount = 0;
    for (const GiftBoosterData& gift : _gifts) {
        auto bonus = make<OpeningBonus>(BoosterImageMap::getImage(gift.bonusName), gift.count);
        _container->addChild(bonus->content)->setPosition(placeOf(gift));
        bonus->openedEvent.addListener(this, &BonusAnimator::onBonusOpened);
        bonus->removeEvent.addListener(this, &BonusAnimator::onBonusRemoved);
        _openingBonuses.push_back(std::move(bonus));
    }
}

void BonusAnimator::onBonusOpened() {
    // There is one burst for each gift, so with three gifts the third opening starts the flights.
    if (++_openedCount == _gifts.size()) {
        OnStartFyingBonuses(_gifts);
    }
}

void BonusAnimator::OnStartFyingBonuses(const std::vector<GiftBoosterData>& data) {
    // The bursts were added last and so lie on top: with 9 children and 3 bursts, units go in at
    // index 6, just under them.
    const int beneathBursts = _container->numChildren() - static_cast<int>(_openingBonuses.size());
    for (const GiftBoosterData& gift : data) {
        const auto target = targetOf(gift.bonusName);
        for (int i = 0; target && i < gift.count; ++i) {
            // The list grows with each unit, so the delays run on from gift to gift: 0.2, 0.4, 0.6
            // and so on. A gift without a target skips the loop and adds no wait.
            const double delay = FLIGHT_STAGGER * static_cast<double>(_flyingUnits.size() + 1);
            auto unit = make<FlyingBonus2>(placeOf(gift), *target, gift.bonusName, delay);
            _container->addChildAt(unit->content, beneathBursts);
            unit->onEndPosEvent.addListener(this, &BonusAnimator::onUnitLanded);
            _flyingUnits.push_back(std::move(unit));
        }
    }
    // With nothing in the air no landing will come to end the reveal, so it ends here.
    if (_flyingUnits.empty()) {
        finish();
    }
}

std::optional<Point> BonusAnimator::targetOf(const std::string& bonusName) const {
    if (bonusName == GamePlayConfig::DIAMONDS) {
        return adaptSize(DIAMOND_COUNTER + INTO_COUNTER) + Point{0, Main::isiPhoneX ? Main::safeZoneTop : 0};
    }
    if (const auto boosterId = FlyingBonus2::boosterIdOf(bonusName); boosterId && !_icons.empty()) {
        // The boosters' numbers start at 1 and the icons' indices at 0.
        return _icons.at(*boosterId - 1)->content->position() + adaptSize(INTO_COUNTER);
    }
    return std::nullopt;
}

void BonusAnimator::onUnitLanded(FlyingBonus2* unit) {
    freeOne(_flyingUnits, unit);
    if (_flyingUnits.empty()) {
        finish();
    }
}

void BonusAnimator::finish() {
    // Cleared here so that a later destroy() does not bring the diamond counter up to date once
    // more.
    _isRevealing = false;
    appData().write();
    startHideOpeningBonuses();
    if (_shade) {
        // The panel's size decides how far it rises on closing, so the shade must not stay in it.
        globalClock().tween(_shade, SHADE_TIME).alpha(0).onComplete(this, [this] { freeImageObject(_shade); });
    }
    freeImageObject(_inputBlocker);
}

void BonusAnimator::startHideOpeningBonuses() {
    for (const auto& bonus : _openingBonuses) {
        bonus->startRemove();
    }
    // Sent at once, while the bursts are still shrinking; each leaves the list later, through
    // onBonusRemoved().
    EventBonusesEndFly.dispatch();
}

void BonusAnimator::onBonusRemoved(OpeningBonus* bonus) {
    freeOne(_openingBonuses, bonus);
}

void BonusAnimator::destroy() {
    EventBonusesEndFly.destroy();
    if (_isRevealing) {
        // The map's counter outlives the dialog, and no diamond will land on it any more.
        bonusesBank().updateDiamondsCount();
    }
    freeAll(_icons);
    freeAll(_flyingUnits);
    freeAll(_openingBonuses);
    if (_shade) {
        // The fade's callback would free the shade too, so the tween goes first.
        globalClock().removeTweens(_shade);
    }
    freeImageObject(_shade);
    freeImageObject(_inputBlocker);
    View::destroy();
}

} // namespace pelmora
