/*
 * Carries one unit of a prize from its burst to its counter. After its delay and a short fade it
 * shows the picture and flies; on landing it updates the matching counter, saves and reports to
 * its owner.
 */
#include "game/chest/reveal/FlyingBonus2.h"

#include "display/Display.h"
#include "framework/display/ImageUtil.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/MathUtils.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/BonusesBank.h"
#include "game/chest/reveal/BoosterImageMap.h"
#include "game/ui/Layout.h"

namespace pelmora {

namespace {

constexpr double FADE_TIME = 0.1;
constexpr double PICTURE_SIZE = 150;
constexpr double START_SCALE = 2;

} // namespace

std::optional<int> FlyingBonus2::boosterIdOf(std::string_view bonusName) {
    if (bonusName == GamePlayConfig::BONUS_BOMB1) {
        return BonusesBank::Bomb1Id;
    }
    if (bonusName == GamePlayConfig::BONUS_BOMB2) {
        return BonusesBank::Bomb2Id;
    }
    if (bonusName == GamePlayConfig::BONUS_BOMB3) {
        return BonusesBank::Bomb3Id;
    }
    return std::nullopt;
}

void FlyingBonus2::build() {
    View::build();
    createContent(nullptr, _startPos);
    content->setAlpha(0);
    // The content is still empty during this fade, and fly() adds the picture. A delay of 0.2
    // therefore puts the start of the flight at about 0.3 seconds.
    globalClock().tween(content, FADE_TIME).delay(_delay).alpha(1).onComplete(this, &FlyingBonus2::fly);
}

void FlyingBonus2::fly() {
    app().snd->playSound(Sound::AddBoosterS);
    const auto picture = addCentered(*content, makeImage(BoosterImageMap::getImage(_boosterName)));
    ImageUtil::scaleImage(*picture, PICTURE_SIZE);

    const int distance = toInt(MathUtils::getDistance(_startPos.x, _startPos.y, _endPos.x, _endPos.y));
    content->setScale(START_SCALE);
    // The time follows from the distance, so all units fly equally fast: 800 design pixels take
    // 800 / 1600 = 0.5 seconds.
    Tween& flight = globalClock().tween(content, distance / adaptSize(SPEED));
    flight.moveTo(_endPos).scale(1).onComplete(this, &FlyingBonus2::onLanded);
}

void FlyingBonus2::onLanded() {
    // A name without a booster number is taken to be diamonds.
    if (const auto boosterId = boosterIdOf(_boosterName)) {
        bonusesBank().updateBombCount(*boosterId);
    } else {
        bonusesBank().updateDiamondsCount();
    }
    appData().write();
    // This stays last, because the listener in BonusAnimator destroys the unit and drops it from
    // its list.
    onEndPosEvent.dispatch();
}

void FlyingBonus2::destroy() {
    globalClock().removeTweens(content);
    View::destroy();
}

} // namespace pelmora
