/*
 * Joins the board of a level to the dialogs around it. `add` creates the board instance and
 * listens to its events, `step` runs its engine before the open dialogs, and the handlers choose
 * between the chest event's dialogs and the ordinary ones. Pausing works in pairs: opening the
 * pause or booster shop dialog pauses the board, and its removal resumes it.
 */
#include "game/screens/LevelScreen.h"

#include "framework/sound/MusicManager.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/board/Engine.h"
#include "game/board/GameLocation.h"
#include "game/board/GameModes.h"
#include "game/chest/level/ChestEventDefeatDialog.h"
#include "game/chest/level/EventCompleteDialog.h"
#include "game/dialogs/level/CompleteDialog.h"
#include "game/dialogs/level/DefeatDialog.h"
#include "game/dialogs/level/PauseDialog.h"
#include "game/dialogs/level/PreCompleteDialog.h"
#include "game/dialogs/level/PreDefeatDialog.h"
#include "game/dialogs/shop/BoosterShopDialog.h"

namespace pelmora {

void LevelScreen::add() {
    Screen::add();
    createBackGround();
    // Past the last level only the background and the music remain, except in a chest event, which
    // this limit does not bind.
    if (appData().levelNum <= AppData::LEVEL_COUNT || GameModes::isChestEvent()) {
        startBoard();
    }
    app().mus->playLoop(Sound::GamePlayS);
}

void LevelScreen::startBoard() {
    GameLocation::createInstance();
    // Set as soon as the instance exists, so that `destroy` removes it even if `create` throws.
    _hasBoard = true;
    GameLocation& board = *loc();
    board.create();
    board.preCompletedEvent.addListener(this, &LevelScreen::onPreCompleted);
    board.completedEvent.addListener(this, &LevelScreen::onCompleted);
    board.preDefeatedEvent.addListener(this, &LevelScreen::onPreDefeated);
    board.defeatEvent.addListener(this, &LevelScreen::onDefeat);
    board.pauseEvent.addListener(this, &LevelScreen::onPause);
    board.shopEvent.addListener(this, &LevelScreen::onShop);
}

void LevelScreen::step() {
    if (_hasBoard) {
        loc()->engine->step();
    }
    Screen::step();
}

void LevelScreen::onPreCompleted() {
    if (GameModes::isChestEvent()) {
        // A chest event skips the dialog before completion and sends the board's next event
        // itself, which leads to `onCompleted`.
        loc()->completedEvent.dispatch();
    } else {
        openDialog<PreCompleteDialog>();
    }
}

void LevelScreen::onCompleted() {
    loc()->engine->stop();
    if (GameModes::isChestEvent()) {
        openDialog<EventCompleteDialog>();
    } else {
        openDialog<CompleteDialog>();
    }
}

void LevelScreen::onPreDefeated() {
    // Unlike the step before completion, this one opens its dialog in chest events too.
    openDialog<PreDefeatDialog>();
}

void LevelScreen::onDefeat() {
    if (GameModes::isChestEvent()) {
        openDialog<ChestEventDefeatDialog>();
    } else {
        openDialog<DefeatDialog>();
    }
}

void LevelScreen::onPause() {
    loc()->onSetPaused();
    openDialog<PauseDialog>();
}

void LevelScreen::onShop(GameLocation* board, int boosterNum) {
    board->onSetPaused();
    openDialog<BoosterShopDialog>(boosterNum);
}

void LevelScreen::onRemoveDialog(Dialog* dialog) {
    // Only these two dialogs pause the board when they open, so removing another kind must not
    // resume it.
    const bool hasPaused =
        dynamic_cast<PauseDialog*>(dialog) != nullptr || dynamic_cast<BoosterShopDialog*>(dialog) != nullptr;
    if (hasPaused && _hasBoard) {
        loc()->onRemPaused();
        loc()->startEngine();
    }
    // Comes last, because it destroys the dialog that the casts above inspect.
    Screen::onRemoveDialog(dialog);
}

void LevelScreen::destroy() {
    Screen::destroy();
    // Clearing the flag in the same step keeps a repeated call from destroying an instance that
    // another screen has created since.
    if (std::exchange(_hasBoard, false)) {
        GameLocation::destroyInstance();
    }
}

} // namespace pelmora
