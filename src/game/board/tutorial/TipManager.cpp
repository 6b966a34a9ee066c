/*
 * Keeps at most one tip current, starts the next one and follows the earlier ones until they have
 * left. Closed tips stay in `_tips`, which serves both to prevent repeats and to tell whether one
 * is still sliding out.
 */
#include "game/board/tutorial/TipManager.h"

#include "game/board/GameLocation.h"
#include "game/board/hud/LevelProgress.h"
#include "game/board/tutorial/Tip.h"
#include "game/board/tutorial/TutorialScript.h"

#include <algorithm>

namespace pelmora {

namespace {

// Both flags change together, so the level's progress is inactive just as long as it is marked as
// showing tips.
void holdCounter(bool isHeld) {
    loc()->levelProgress->isActive = !isHeld;
    loc()->levelProgress->isTipsShowing = isHeld;
}

} // namespace

void TipManager::showTipOfTurn() {
    if (const auto num = TutorialScript::tipAt(loc()->scriptLevel, loc()->matchTurnCount)) {
        showTipWithDelay(*num);
    }
}

void TipManager::showTipWithDelay(int num) {
    // Looks through closed tips too. A repeated number changes nothing, not even the tip that is
    // current.
    if (std::ranges::any_of(_tips, [=](const auto& tip) { return tip->kind.num == num; })) {
        return;
    }
    destroyCurrentTip();
    holdCounter(true);
    currentTip = _tips.emplace_back(make<Tip>(TipFactory::getTipClassByNum(num)));
    currentTip->goneEvent.addListener(this, &TipManager::onTipGone);
}

void TipManager::destroyCurrentTip() {
    // Cleared before the closing starts, so `isTipLeaving` counts the tip as leaving from that
    // moment, and a second call does nothing.
    if (const auto tip = std::exchange(currentTip, nullptr)) {
        tip->destroyTip();
    }
}

bool TipManager::isTipLeaving() const {
    return std::ranges::any_of(_tips, [this](const auto& tip) { return tip != currentTip && !tip->isDisposed(); });
}

void TipManager::onTipGone() {
    // The next tip may be up already.
    holdCounter(currentTip != nullptr);
}

void TipManager::destroy() {
    currentTip = nullptr;
    for (const auto& tip : _tips) {
        tip->destroy();
    }
    Controller::destroy();
}

} // namespace pelmora
