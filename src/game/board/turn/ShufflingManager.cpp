/*
 * Recolours the board's movable colour tiles in a diagonal wave. `build` raises the shuffling flag
 * and shows the dialog, and delayed calls then run `shuffle` and `finish`. The codes change at
 * once in `shuffle`, while each `ShufflingElement` shows its tile's new colour later, under a
 * swirl. The new colours avoid ready lines but promise no move, so `finish` asks for another hint
 * search unless the level's resource is out.
 */
#include "game/board/turn/ShufflingManager.h"

#include "display/Display.h"
#include "display/Image.h"
#include "framework/util/MMath.h"
#include "game/board/BoardArt.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/LevelLayers.h"
#include "game/board/hud/LevelProgress.h"
#include "game/board/tiles/Tile.h"
#include "game/board/turn/MatchManager.h"
#include "game/board/turn/TileManager.h"
#include "game/dialogs/level/ShufflingDialog.h"

namespace pelmora {

namespace {

constexpr double START_DELAY = 0.2;
constexpr double SWIRL_SCALE = 4;

} // namespace

void ShufflingManager::build() {
    Controller::build();
    GameLocation& board = *loc();
    playSound(Sound::ReplaceFiguresS);
    board.isShufflingProcess = true;
    if (board.shufflingDialog) {
        board.shufflingDialog->goOnShowing();
    } else {
        board.shufflingDialog = engine()->add<ShufflingDialog>();
    }
    addDelayedCall(independentClock(), START_DELAY, &ShufflingManager::shuffle);
}

void ShufflingManager::shuffle() {
    const TileMatrix& tiles = loc()->tileMatrix;
    TileCodes codes = codesOf(tiles);
    for (const Cell cell : tiles.cells()) {
        Tile* tile = tiles.getValue(cell);
        if (tile == nullptr || !tile->canMove() || !TilesInfo::isColor(tile->tileNum)) {
            continue;
        }
        // `codes` follows each change, so a pick is checked against the colours already dealt and
        // the old ones still to be replaced. If every colour would make a line, the tile keeps its
        // own.
        const auto makesNoLine = [&](int color) { return !wouldLineUp(codes, cell, color); };
        tile->tileNum = loc()->tileManager->getRandomTileColor(makesNoLine).value_or(tile->tileNum);
        codes.setValue(cell, tile->tileNum);
        engine()->add<ShufflingElement>(weak(tile), REPLACE_SPEED * (cell.i + cell.j));
    }
    // On a 9 by 9 board this is 0.05 * 18 = 0.9 seconds, just past the last tile's delay of 0.05 *
    // 16 = 0.8.
    const double waveTime = REPLACE_SPEED * (tiles.rowCount() + tiles.colCount());
    addDelayedCall(independentClock(), waveTime, &ShufflingManager::finish);
}

void ShufflingManager::finish() {
    GameLocation& board = *loc();
    board.isShufflingProcess = false;
    if (!board.levelProgress->resourceIsOut) {
        board.startHintSearch();
    } else if (!board.isPaused) {
        // After a pause the time counter asks for the verdict itself.
        board.tileManager->checkOnEndTurnLastActions();
    }
}

void ShufflingManager::destroy() {
    removeAllDelayedCalls();
    Controller::destroy();
}

void ShufflingElement::build() {
    View::build();
    const auto tile = _tile.lock();
    createContent(layers()->effect, tile->pos());
    content->addChild(centeredImage("shufflingEffect"));
    content->setScale(0);

    Tween& swirl = gameClock().tween(content, TIME).delay(_delay).scale(SWIRL_SCALE).rotation(MMath::degToRad(360));
    swirl.onComplete(this, [this] { setShouldDestroy(true); });
    // The fade runs from 0.24 to 0.36 seconds after the delay, inside the swirl's 0.4, and its
    // start is the moment when the tile shows its new colour.
    Tween& fade = gameClock().tween(content, 0.3 * TIME).delay(_delay + 0.6 * TIME).alpha(0);
    fade.onStart(weakly(tile.get(), &Tile::refreshColor));
}

void ShufflingElement::destroy() {
    // Both tweens run on `content`, so they have to stop before it goes.
    gameClock().removeTweens(content);
    View::destroy();
}

} // namespace pelmora
