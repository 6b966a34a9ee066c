/*
 * Brings the diamond counter in above a dialog and takes it away again. `slideOut` only moves it
 * out of sight, so `remove` is still needed afterwards to destroy it.
 */
#include "game/dialogs/shop/ShopCounter.h"

#include "game/app/AppLayers.h"
#include "game/dialogs/DialogTools.h"
#include "game/ui/Dialog.h"
#include "game/ui/plates/DiamondCounter.h"

namespace pelmora::ShopCounter {

std::shared_ptr<DiamondCounter> show(bool withButton) {
    auto counter = make<DiamondCounter>(withButton);
    const auto plate = appLayers().diamond->addChild(counter->content);
    if (!isOnLevelMap()) {
        const double restingY = plate->y();
        plate->setY(-plate->height());
        globalClock().tween(plate, Dialog::TIME).y(restingY).ease(Ease::OutBack);
    }
    return counter;
}

void slideOut(const DiamondCounter& counter) {
    if (!isOnLevelMap()) {
        // Stops a drop that is still running, which would pull `y` the other way.
        globalClock().removeTweens(counter.content);
        globalClock().tween(counter.content, Dialog::TIME).y(-counter.content->height()).ease(Ease::InBack);
    }
}

void remove(std::shared_ptr<DiamondCounter>& counter) {
    // The caller's pointer is emptied before the counter is destroyed, so a second call does
    // nothing.
    if (const auto shown = std::exchange(counter, nullptr)) {
        globalClock().removeTweens(shown->content);
        shown->destroy();
    }
}

} // namespace pelmora::ShopCounter
