/*
 * Builds the board's layers under one container in the caller's root, so that a single removal
 * takes the whole board off the screen. The order of the addChild() calls is the drawing order,
 * and only the tile and menu layers stay touchable.
 */
#include "game/board/LevelLayers.h"

#include "display/MeshBatch.h"
#include "display/Sprite.h"
#include "framework/display/ImageUtil.h"

namespace pelmora {

LevelLayers::LevelLayers(Sprite& root)
    : backQuadBatch(ImageUtil::createMeshBatchSafe()),
      tile(make<Sprite>()),
      effect(make<Sprite>()),
      bombs(make<Sprite>()),
      gameMenu(make<Sprite>()),
      shuffling(make<Sprite>()),
      _container(root.addChild(make<Sprite>())) {
    _container->addChild(backQuadBatch)->setTouchable(false);
    _container->addChild(tile);
    _container->addChild(effect)->setTouchable(false);
    _container->addChild(bombs)->setTouchable(false);
    _container->addChild(gameMenu);
    _container->addChild(shuffling)->setTouchable(false);
}

void LevelLayers::destroy() {
    _container->removeChildren(true);
    _container->removeFromParent();
}

} // namespace pelmora
