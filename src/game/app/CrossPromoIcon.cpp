/*
 * Builds a button from the promoted game's picture and places it at the bottom right of the stage.
 * `build` settles the scale once, while `setPositions` can be repeated as the space changes.
 * Without a picture `build` stops early, so `setPositions` first checks that there is something to
 * place.
 */
#include "game/app/CrossPromoIcon.h"

#include "display/Image.h"
#include "display/Texture.h"
#include "framework/sound/SoundManager.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/ui/buttons/ButtonUtil.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

namespace {

// In design pixels.
constexpr double LONGEST_SIDE = 380;
constexpr double MARGIN = 32;

void onTap() {
    app().snd->playSound(Sound::ClickS);
    OVMobileUtils::showPromoGame();
}

} // namespace

void CrossPromoIcon::build() {
    auto picture = OVMobileUtils::getPromoImage();
    if (!picture) {
        return;
    }
    const auto icon = make<Image>(std::make_shared<Texture>(std::move(picture)));
    icon->alignPivot();
    // The longer side decides, and 1.0 keeps a small picture from being enlarged. With a limit of
    // 380, a picture of 760 by 500 is scaled by 0.5, and one of 200 by 100 stays as it is.
    icon->setScale(std::min(1.0, adaptSize(LONGEST_SIDE) / std::max(icon->width(), icon->height())));
    createContent(_target.lock());
    promoButton = content->addChild(ButtonUtil::createDisplObjButton(icon, "", std::nullopt, &onTap));
}

void CrossPromoIcon::setPositions() {
    if (!isInited()) {
        return;
    }
    const double bottom = Main::stageHeight - app().bottomAdHeight() - Main::safeZoneBottom;
    content->alignPivot(HAlign::Right, VAlign::Center);
    content->setPosition(Main::stageWidth - adaptSize(MARGIN), bottom - adaptSize(MARGIN) - promoButton->height() / 2);
}

void CrossPromoIcon::destroy() {
    freeTouchButton(promoButton);
    View::destroy();
}

} // namespace pelmora
