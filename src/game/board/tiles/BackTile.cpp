/*
 * Draws one square of the board and the chocolate on it. The picture follows matchNum, so init
 * must run after each change of it, as makeMatch does itself. Each layer taken plays an effect and
 * a sound.
 */
#include "game/board/tiles/BackTile.h"

#include "display/Image.h"
#include "display/Sprite.h"
#include "game/board/BoardArt.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/effects/ChokoBreake.h"
#include "game/board/hud/TaskPanel.h"

namespace pelmora {

void BackTile::build() {
    View::build();
    createContent(_adding ? layers()->tile : nullptr, cellCenter(cell));
    // Cell (0, 0) has the even sum 0 and gets bg_tile_2, its neighbour (0, 1) gets bg_tile_1.
    const auto square = content->addChild(centeredImage((cell.i + cell.j) % 2 == 0 ? "bg_tile_2" : "bg_tile_1"));
    square->setWidth(blockSize());
    square->setHeight(blockSize());
}

void BackTile::init() {
    content->removeChild(std::exchange(_chocolate, nullptr), true);
    if (matchNum > 0) {
        _chocolate = content->addChild(centeredImage(matchNum == 1 ? "match1Back" : "match2Back", blockScale()));
    }
}

void BackTile::makeMatch() {
    if (matchNum == 0) {
        return;
    }
    // Lowered before init, which draws from the new number: 2 becomes 1 and shows match1Back, 1
    // becomes 0 and shows none.
    const bool isLastLayer = --matchNum == 0;
    init();
    if (isLastLayer) {
        loc()->onCollectGoalValue(TaskPanel::MATCH_BACK, 1);
    }
    const auto effect = (isLastLayer ? loc()->backTileOne : loc()->backTileTwo)->getObject();
    engine()->addElement(effect);
    effect->setPos(cellCenter(cell));
    effect->play();
    playSound(Sound::Match_Zephyr_Snd);
}

} // namespace pelmora
