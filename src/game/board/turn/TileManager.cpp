/*
 * Creates and removes the board's tiles and drives the turn from one wave to the next. Hits go
 * through `removeTile`, and tiles that leave the board are noted in `_leavingTiles`. After
 * `startTilesFalling`, `checkOnAllTilesAreRightPlaces` looks for matches on the resting board:
 * finding some starts a cascade, finding none leads to `checkOnEndTurnLastActions`, which credits
 * the noted tiles and picks a win, a loss or the next hint. `init` has to run before falls and
 * searches, as it creates the managers they use.
 */
#include "game/board/turn/TileManager.h"

#include "framework/util/MathUtils.h"
#include "game/board/BoardArt.h"
#include "game/board/BombExploder.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/actions/ActionHandler.h"
#include "game/board/effects/BoardEffects.h"
#include "game/board/hud/LevelProgress.h"
#include "game/board/tiles/BackTile.h"
#include "game/board/tiles/SpecialTiles.h"
#include "game/board/tiles/TileFactory.h"
#include "game/board/turn/FallManager.h"
#include "game/board/turn/MatchManager.h"
#include "game/board/turn/TileChanger.h"
#include "game/board/tutorial/TipManager.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace pelmora {

namespace {

/// What falls in after the first swap of level 1, so that the next two tips find their moves.
constexpr std::array TILES_FOR_LEVEL1{2, 4, 3, 5, 2, 3, 4, 5};

// Bounds the random search, which could otherwise run forever on a board with no coloured tile.
constexpr int COLOR_SEARCH_TRIES = 180;

int pickFrom(const std::vector<int>& colors) {
    // Both bounds are included, so four colours give 0 to 3. The list must not be empty, as the
    // upper bound would be -1.
    return colors[MathUtils::getRandomInt(0, static_cast<int>(colors.size()) - 1)];
}

} // namespace

void TileManager::init() {
    _tilesCreated = 0;
    _matchManager = engine()->add<MatchManager>();
    _fallManager = engine()->add<FallManager>();
}

int TileManager::getRandomTileColor() const {
    const GameLocation& board = *loc();
    return board.colorItems.empty() ? MathUtils::getRandomInt(1, board.colorCount) : pickFrom(board.colorItems);
}

std::optional<int> TileManager::getRandomTileColor(const std::function<bool(int)>& isAllowed) const {
    std::vector<int> colors = loc()->colorItems;
    if (colors.empty()) {
        // Without a list the candidates are 1 to `colorCount`. With 4 colours and a test that
        // refuses 2, the pick is among 1, 3 and 4; filtering first means no retries.
        colors.resize(std::max(loc()->colorCount, 1));
        std::iota(colors.begin(), colors.end(), 1);
    }
    std::erase_if(colors, std::not_fn(isAllowed));
    return colors.empty() ? std::nullopt : std::optional(pickFrom(colors));
}

int TileManager::getRandomColorByTilesOnLevel() const {
    const TileMatrix& tiles = loc()->tileMatrix;
    // Cells are drawn, not colours, so a common colour comes up more often. Unlucky draws can give
    // `NO_COLOR` even when a coloured tile exists.
    for (int attempt = 0; attempt < COLOR_SEARCH_TRIES; ++attempt) {
        const Tile* tile = tiles.getValue(
            {MathUtils::getRandomInt(0, tiles.rowCount() - 1), MathUtils::getRandomInt(0, tiles.colCount() - 1)});
        if (tile != nullptr && TilesInfo::isColor(tile->tileNum)) {
            return tile->tileNum;
        }
    }
    return NO_COLOR;
}

std::shared_ptr<Tile> TileManager::createTile(Cell cell, int itemNum) {
    auto tile = TileFactory::createTile(cell, itemNum);
    engine()->addElement(tile);
    return tile;
}

int TileManager::nextRefillCode() {
    GameLocation& board = *loc();
    // Every refill raises the count, drop-down items too, so refill 1 takes `fixedColorTiles[1]`
    // even when refill 0 was an item.
    const std::size_t number = _tilesCreated++;
    if (board.dropDownOnStageCount < board.maxDropDownOnStageCount && board.leftAdditionDropDownCount > 0) {
        --board.leftAdditionDropDownCount;
        ++board.dropDownOnStageCount;
        return TilesInfo::TILE_DROPDOWN1;
    }
    if (number < board.fixedColorTiles.size()) {
        return board.fixedColorTiles[number];
    }
    if (board.scriptLevel == 1 && board.matchTurnCount == 1 && _tilesForLevel1Index < TILES_FOR_LEVEL1.size()) {
        return TILES_FOR_LEVEL1[_tilesForLevel1Index++];
    }
    return getRandomTileColor();
}

std::shared_ptr<Tile> TileManager::createTileForFalling(int j) {
    auto tile = createTile({0, j}, nextRefillCode());
    tile->enterFromAbove();
    return tile;
}

void TileManager::createNewAboveTile(int j) {
    _fallManager->createNewTileAbove(j);
}

void TileManager::createBonus(Cell cell, int bonusNum) {
    loc()->tileMatrix.setValue(cell, createTile(cell, bonusNum));
    playSound(Sound::PutBonusS);
}

std::optional<Cell> TileManager::defineBonusPos(std::span<const Cell> coordinates) const {
    // Only empty cells qualify, so the match's tiles must have left the matrix first. If the last
    // cell is still occupied, the one before it is tried.
    for (const Cell cell : coordinates | std::views::reverse) {
        if (loc()->tileMatrix.getValue(cell) == nullptr) {
            return cell;
        }
    }
    return std::nullopt;
}

std::vector<MatchData> TileManager::searchMatch3New(bool manually) {
    std::vector<MatchData> matches = _matchManager->searchMatch3(manually);
    checkOnRocks(matches);
    return matches;
}

void TileManager::checkOnRocks(const std::vector<MatchData>& matches) {
    using namespace DirectionNames;
    const TileMatrix& tiles = loc()->tileMatrix;
    // Rocks are gathered first and hit afterwards, so one that touches three matched cells still
    // loses only 1, and the matrix stays unchanged during the scan.
    std::vector<Tile*> rocks;
    for (const MatchData& match : matches) {
        for (const Cell cell : match.coordinates) {
            // A matched tile under a lock does not reach the rocks around it.
            if (const Tile* matched = tiles.getValue(cell); matched != nullptr && matched->lockNum() > 0) {
                continue;
            }
            for (const Cell step : {UP, DOWN, RIGHT, LEFT}) {
                Tile* tile = tiles.getValue(cell + step);
                if (tile != nullptr && tile->isRock() && tile->lockNum() == 0 &&
                    std::ranges::find(rocks, tile) == rocks.end()) {
                    rocks.push_back(tile);
                }
            }
        }
    }
    for (Tile* rock : rocks) {
        removeTile(rock);
    }
}

void TileManager::removeTile(Tile* tile, Removal how) {
    if (tile == nullptr || tile->isRemoving() || (tile->isDropDown() && how != Removal::DropDown)) {
        return;
    }
    if (tile->isRock()) {
        auto& rock = static_cast<RockTile&>(*tile);
        // A rock at 2 goes to 1 and stays; at 1 it goes to 0 and carries on to the removal below.
        rock.setRockNum(rock.rockNum() - 1);
        if (rock.rockNum() > 0) {
            return;
        }
    } else if (tile->lockNum() > 0) {
        tile->setLockNum(tile->lockNum() - 1);
        return;
    } else {
        // Only a tile that is no rock and has no lock passes its hit on to the back tile.
        loc()->backMatrix.getValue(tile->cell())->makeMatch();
    }

    // A booster that has not gone off is handed to the action handler instead of being taken off
    // here; that needs a call with `detonated` set.
    if (tile->isBonus() && !tile->detonated) {
        loc()->actionHandler->parseBooserMatch(*tile, nullptr, nullptr, true);
        return;
    }
    takeOffBoard(*tile);
    tile->startRemoving(how);
}

void TileManager::explodeBonus(std::span<const Cell> points, Removal how) {
    for (const Cell cell : points) {
        removeTile(loc()->tileMatrix.getValue(cell), how);
    }
}

void TileManager::takeOffBoard(Tile& tile) {
    _leavingTiles.push_back(weak(&tile));
    // A tile that slides into a new booster has given up its cell already.
    if (loc()->tileMatrix.getValue(tile.cell()) == &tile) {
        loc()->tileMatrix.setValue(tile.cell(), nullptr);
    }
}

void TileManager::forceRemoveTile(Tile& tile) {
    takeOffBoard(tile);
    tile.forceRemove();
}

void TileManager::forceChangeTile(Tile& tile, int colorNum) {
    forceRemoveTile(tile);
    if (tile.popsUnderRay()) {
        engine()->add<TileDisappearing>(tile.pos(), tile.tileNum);
    }
    loc()->tileMatrix.setValue(tile.cell(), createTile(tile.cell(), colorNum));
}

void TileManager::startTilesFalling() {
    // Lowered before the fall starts, since `checkOnAllTilesAreRightPlaces` returns at once while
    // it is up.
    loc()->isRemovingProcess = false;
    _fallManager->startFalling();
}

void TileManager::checkOnAllTilesAreRightPlaces() {
    GameLocation& board = *loc();
    if (board.isRemovingProcess) {
        return;
    }
    for (const Cell cell : board.tileMatrix.cells()) {
        if (const Tile* tile = board.tileMatrix.getValue(cell); tile != nullptr && tile->isFalling()) {
            return;
        }
    }

    std::vector<MatchData> matches = searchMatch3New();
    // Noted before the matches are moved into the handler.
    const bool hasMatches = !matches.empty();
    if (hasMatches) {
        board.tileChanger->onMoveWithMatches();
        board.actionHandler->handleMatches({nullptr, nullptr, std::move(matches)});
    }
    board.isFallingProcess = hasMatches && leftMovingLines == 0;
    checkOnEndTurnLastActions(hasMatches);
}

void TileManager::checkOnEndTurnLastActions(bool isMatchOnEnd) {
    GameLocation& board = *loc();
    if (isMatchOnEnd || !board.isSettled()) {
        return;
    }
    // After the win, a settled board leads on to the bomb search instead of a new verdict.
    if (board.isCompleted) {
        if (board.bombExploder) {
            board.bombExploder->startSearchNewBomb();
        }
        return;
    }
    if (board.isDefeated) {
        return;
    }

    // The order decides the turn. Credits come first so that they can count towards the goal, and
    // the win is checked before the loss, so a last move that completes the level still wins.
    creditLeavingTiles();
    board.checkOnComplete();
    if (board.isCompleted) {
        return;
    }
    if (board.levelProgress->resourceIsOut) {
        board.onPreDefeat();
        return;
    }
    board.startHintSearch();
    if (board.tipManager) {
        board.tipManager->showTipOfTurn();
    }
}

// A tile counts when it is destroyed, which is too late for the verdict on a turn in which nothing fell.
void TileManager::creditLeavingTiles() {
    // Exchanging the list for an empty one keeps a repeated call from crediting the same entries
    // again. A tile that is already gone fails to lock and is passed over.
    for (const auto& leaving : std::exchange(_leavingTiles, {})) {
        if (const auto tile = leaving.lock()) {
            tile->credit();
        }
    }
}

} // namespace pelmora
