/*
 * Gives the dialogs of the chest event a shared title, a scale that respects the banner, and an
 * optional keys counter. The counter lives on the diamond layer and not inside the dialog, so
 * closing the dialog neither moves nor frees it by itself: `startDestroy` slides it out and
 * `destroy` releases it.
 */
#include "game/chest/BaseChestEventDialog.h"

#include "display/Display.h"
#include "framework/text/TextUtil.h"
#include "game/app/AppLayers.h"
#include "game/app/Application.h"
#include "game/app/Main.h"
#include "game/ui/Language.h"
#include "game/ui/StageEdges.h"

namespace pelmora {

namespace {

constexpr double COUNTER_X = 32;
constexpr double COUNTER_SLIDE_TIME = 0.3;

constexpr double TITLE_Y = 8;
constexpr double TITLE_SIZE = 100;
constexpr double TITLE_WIDTH = 506;
constexpr Color TITLE_SHADOW = 0x9F025F;

constexpr double SPARE_HEIGHT = 100;

} // namespace

void BaseChestEventDialog::createKeysCounter(double posX, double posY, int fakeKeys) {
    _keysCounter = make<KeysCounter>(Point{posX, posY}, fakeKeys);
    const auto plate = appLayers().diamond->addChild(_keysCounter->content);
    // Starts hidden above the stage's top edge. Only y is animated; x was already given to the
    // counter.
    plate->setY(-plate->height());
    globalClock().tween(plate, COUNTER_SLIDE_TIME).y(posY).ease(Ease::OutBack);
}

void BaseChestEventDialog::createKeysCounterInTopRow(int fakeKeys) {
    createKeysCounter(adaptSize(COUNTER_X), adaptSize(platesTop()), fakeKeys);
}

void BaseChestEventDialog::createEventTitle() {
    _titleText = addCentered(*_panel,
                             TextUtil::getDoubleTextSprite(getText(Language::ChestEventTitle), TextGetter::mainType,
                                                           TITLE_SIZE, WHITE, TITLE_SHADOW, 2, 8, TITLE_WIDTH),
                             {centerX(), TITLE_Y});
}

double BaseChestEventDialog::scaleAboveBanner() const {
    // Never enlarges. With a stage of 1000, a spare height of 100, a banner of 100 and a frame of
    // 1000, the result is 0.8; a frame of 700 stays at 1.
    return std::min(1.0, (Main::stageHeight - adaptSize(SPARE_HEIGHT) - app().bottomAdHeight()) / _dHeight);
}

void BaseChestEventDialog::startDestroy() {
    // A dialog that never asked for a counter has none to slide out.
    if (_keysCounter) {
        const auto& plate = _keysCounter->content;
        // The dialog may close while the counter is still sliding in, and both tweens would then
        // set its y.
        globalClock().removeTweens(plate);
        globalClock().tween(plate, COUNTER_SLIDE_TIME).y(-plate->height()).ease(Ease::InBack);
    }
    KapraDialog::startDestroy();
}

void BaseChestEventDialog::destroy() {
    freeViewObject(_keysCounter);
    KapraDialog::destroy();
}

} // namespace pelmora
