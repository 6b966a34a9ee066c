/*
 * Gives result dialogs a background figure, guarded exit buttons and a voice that plays over faded
 * music. The exit buttons and the close button all go through leaveBy, which acts only if
 * acceptTap agrees. The music comes back after a short delay or when the dialog leaves, whichever
 * happens first.
 */
#include "game/dialogs/level/ResultDialog.h"

#include "framework/sound/MusicManager.h"
#include "framework/util/MathUtils.h"
#include "game/app/GameBlocker.h"
#include "game/dialogs/DialogTools.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

void ResultDialog::createFigure(const std::string& symbol, Point origin, double scale) {
    const auto figure = addLoopMovie(*_panel, symbol, origin);
    figure->setScale(scale);
    // Index 0 puts the figure behind everything else in the panel.
    _panel->setChildIndex(figure.get(), 0);
}

void ResultDialog::createExitButton(const char* back, const char* icon, Point centre, Callback action) {
    const auto button =
        ButtonUtil::createButton(back, icon, {}, weakly(this, [this, action = std::move(action)] { leaveBy(action); }));
    addPulsing(button, centre);
}

void ResultDialog::onClose() {
    leaveBy([this] { goToMap(); });
}

void ResultDialog::leaveBy(const Callback& action) {
    if (acceptTap()) {
        action();
    }
}

void ResultDialog::playOneOf(std::initializer_list<SoundClass> voices) {
    constexpr double QUIET_TIME = 0.5;
    // Both ends of the random range count, so three voices give 0 to 2. The list must not be
    // empty.
    playSound(std::data(voices)[MathUtils::getRandomInt(0, static_cast<int>(voices.size()) - 1)]);
    app().mus->fadeOut();
    _musicIsBack = false;
    addDelayedCall(globalClock(), QUIET_TIME, &ResultDialog::restoreMusic);
}

// The timer, startDestroy and destroy can all arrive here after one voice. The exchange lets the
// first of them fade the music in and turns the rest into no-ops; without a voice the flag is
// already true and nothing happens.
void ResultDialog::restoreMusic() {
    if (!std::exchange(_musicIsBack, true)) {
        app().mus->fadeIn();
    }
}

void ResultDialog::showInterstitial(const char* location) {
    app().gameBlocker->createBlock();
    OVMobileUtils::showFullscreenAd(location, &Dialog::adsWasShown);
}

void ResultDialog::startDestroy() {
    restoreMusic();
    LeaderboardDialog::startDestroy();
}

void ResultDialog::destroy() {
    restoreMusic();
    LeaderboardDialog::destroy();
}

} // namespace pelmora
