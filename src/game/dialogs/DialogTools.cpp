/*
 * Small helpers that put text, icons and picture buttons on a dialog, and that look up the current
 * screen or board. The lookups accept that neither may exist at the moment.
 */
#include "game/dialogs/DialogTools.h"

#include "framework/display/ImageUtil.h"
#include "game/board/GameLocation.h"
#include "game/board/hud/BonusIcon.h"

namespace pelmora {

std::shared_ptr<Sprite> addTextBelow(Sprite& parent, const std::string& text, Point top, const BlockStyle& style) {
    return addAnchored(parent, makeTextBlock(text, style), top);
}

std::shared_ptr<Image> addIcon(Sprite& parent, const std::string& name, Point center, double side) {
    const auto icon = makeImage(name);
    ImageUtil::scaleImage(*icon, side);
    return addCentered(parent, icon, center);
}

std::shared_ptr<TouchButton> makePictureButton(const std::string& symbol, ButtonHandler onTouched) {
    const auto picture = makeStaticMovie(symbol);
    picture->setTouchable(true);
    return ButtonUtil::createDisplObjButton(picture, "", {}, std::move(onTouched));
}

bool isOnLevelMap() {
    const Screen* screen = app().currentScreen();
    // Between two screens there is no current one, which counts as not being on the map.
    return screen && screen->name == ScreenNames::LEVEL_MAP;
}

void redrawBoosterBar() {
    // Without a running board there is no bar to redraw.
    if (!loc()) {
        return;
    }
    for (const auto& icon : loc()->bonusIcon) {
        // A slot of the bar may be empty.
        if (icon) {
            icon->updateTextField();
        }
    }
}

} // namespace pelmora
