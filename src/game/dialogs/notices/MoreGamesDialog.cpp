/*
 * Lays a promotional picture in a frame whose shape depends on the device, and opens the promoted
 * game when the picture is touched. Without a picture, the frame, title and close button still
 * appear, but nothing leads to the game.
 */
#include "game/dialogs/notices/MoreGamesDialog.h"

#include "display/Texture.h"
#include "game/dialogs/DialogTools.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

namespace {

struct Shape {
    const char* frame;
    double height;
    double pictureHeight;
};

constexpr double WIDTH = 1388;
constexpr Shape USUAL{"promo_dialog1", 1800, 1734};
constexpr Shape TALL{"promo_dialog2", 2326, 2258};

void onPictureTouched() {
    playClick();
    OVMobileUtils::openPromoGame();
}

} // namespace

void MoreGamesDialog::build() {
    KapraDialog::build();
    const Shape& shape = Main::isiPhone ? TALL : USUAL;
    createPicturePanel(WIDTH, shape.height, shape.frame);
    if (_picture) {
        createPicture({44, 34, 1300, shape.pictureHeight});
    }
    // Inserted at index 0 after the picture, so it ends up beneath it and the picture's own touch
    // area stays on top.
    _panel->addChildAt(ButtonUtil::createHitArea({0, 0, WIDTH, shape.height}, {}), 0);
    createTitle(getText(Language::ORVELLA_PRESENTS), 880);
    createCloseButton();
    adaptDialogSize();
    tweenDialog();
}

void MoreGamesDialog::createPicture(const Rect& area) {
    const auto image = make<Image>(std::make_shared<Texture>(_picture));
    stretch(*image, area.width, area.height);
    image->setPosition(adaptSize({area.x, area.y}));
    _panel->addChildAt(image, 0);
    // The image lies at the back, but its touch area goes above what the panel holds so far. The
    // close button is created after it.
    _panel->addChild(ButtonUtil::createHitArea(area, &onPictureTouched));
}

void MoreGamesDialog::adaptDialogSize(double /*extraSize1*/, double /*extraSize2*/) {
    const double banner = app().bottomAdHeight();
    double scale = banner > 0 ? 0.9 : 1;
    double middle = Main::stageHeight / 2 + adaptSize(20);
    if (Main::isiPhone) {
        // On an iPhone the height left after the margins and the banner limits the scale. With a
        // stage 2000 high, a dialog of 2326, no banner and adaptSize(300) equal to 300, it is 1700
        // / 2326, about 0.73, which leaves 150 free above and below.
        scale = std::min(scale, (Main::stageHeight - adaptSize(300) - banner) / _dHeight);
        middle = (Main::stageHeight - banner) / 2;
    }
    _panel->setScale(scale);
    _panel->setPosition((Main::stageWidth - _dWidth * scale) / 2, middle - _dHeight * scale / 2);
}

} // namespace pelmora
