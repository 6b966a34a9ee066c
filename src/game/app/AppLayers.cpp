/*
 * Fills the root with empty sprites, one for each layer, each added after the one before.
 */
#include "game/app/AppLayers.h"

#include "game/app/Application.h"

namespace pelmora {

namespace {

std::shared_ptr<Sprite> addLayer(Sprite& root) {
    return root.addChild(make<Sprite>());
}

} // namespace

AppLayers::AppLayers(Sprite& root)
    : screen(addLayer(root)),
      dialog(addLayer(root)),
      diamond(addLayer(root)),
      gate(addLayer(root)),
      fps(addLayer(root)),
      cheat(addLayer(root)),
      superDialog(addLayer(root)) {
    root.setAlpha(Application::MAX_ALPHA);
}

} // namespace pelmora
