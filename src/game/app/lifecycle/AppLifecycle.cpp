/*
 * Takes the game through loss of focus, the background and the return, and opens or closes the
 * exit question on the back key. Two flags tell a mere loss of focus from a real stay in the
 * background, because the music comes back by a different path and delay for each. The time of
 * leaving is kept so that a return after a long absence also refreshes the remote data. Delayed
 * steps run on the global clock and check the state again when they are due.
 */
#include "game/app/lifecycle/AppLifecycle.h"

#include "base/Diagnostics.h"
#include "display/Display.h"
#include "framework/sound/MusicManager.h"
#include "framework/sound/SoundManager.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/lifecycle/GetDextrelApp.h"
#include "game/app/startup/ExternalConfigPraser.h"
#include "game/board/GameLocation.h"
#include "game/chest/SpecialEventsManager.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/FbManager.h"
#include "game/cloud/Parse.h"
#include "game/dialogs/notices/ExitGameConfirmDialog.h"
#include "game/screens/Screen.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Time.h"
#include "platform/native/Device.h"
#include "services/OVMobileUtils.h"

namespace pelmora {

namespace {

constexpr double MUSIC_DELAY_AFTER_FOCUS = 2;
constexpr double MUSIC_DELAY_AFTER_BACKGROUND = 0.8;
constexpr double BANNER_DELAY_AFTER_LOGIN = 0.5;
constexpr Milliseconds LONG_ABSENCE = Milliseconds{5} * 60 * 1000;

// The save is read when the call is due, not when it is scheduled, so music muted during the delay
// stays silent.
void replayMusicUnlessMuted() {
    if (!appData().musMuted()) {
        app().mus->replayCurrentMusic();
    }
}

void pauseLevelInPlay() {
    GameLocation* board = loc();
    // A board that is over, or paused already, gets no pause event, so returning to the game does
    // not pause it twice.
    if (board != nullptr && !board->isCompleted && !board->isDefeated && !board->isPreDefeated && !board->isPaused) {
        board->pauseEvent.dispatch();
    }
}

} // namespace

void AppLifecycle::build() {
    Input& input = *platform().input;
    input.focusLostEvent.addListener(this, &AppLifecycle::onFocusLost);
    input.focusReceivedEvent.addListener(this, &AppLifecycle::onFocusReceived);
    input.backgroundEvent.addListener(this, &AppLifecycle::onBackground);
    input.foregroundEvent.addListener(this, &AppLifecycle::onForeground);
    input.keyDownEvent.addListener(this, &AppLifecycle::onKeyDown);
}

void AppLifecycle::onFocusLost() {
    _wasAppFocusLostOnAndroid = true;
    _wasAndroidMusicResumed = false;
    // Going into the background stamps the time again, so an absence that began with a loss of
    // focus is counted from the later moment.
    _deactivateTimeStamp = platform().time->now();
    GetDextrelApp::onDeActivate();
}

void AppLifecycle::onFocusReceived() {
    if (_wasAppFocusLostOnAndroid) {
        GetDextrelApp::App().repairBlackScreen();
    }
    if (isOnlyOutOfFocus()) {
        addDelayedCall(globalClock(), MUSIC_DELAY_AFTER_FOCUS, &AppLifecycle::restoreMusicAfterFocus);
    }
}

void AppLifecycle::restoreMusicAfterFocus() {
    // Two seconds have passed since this was scheduled. If the game has gone into the background
    // meanwhile, or come to the foreground, which clears the focus flag, the music is no longer
    // this path's concern.
    if (!isOnlyOutOfFocus()) {
        return;
    }
    _wasAppFocusLostOnAndroid = false;
    app().mus->setMuted(appData().musMuted());
    if (!_wasAndroidMusicResumed && AlternativeDroidAudioIntruder::isMusicAvailable()) {
        replayMusicUnlessMuted();
    }
}

void AppLifecycle::onBackground() {
    display().stop();
    // This mutes the player of the music, not the setting in the save, which restoreAudio reads on
    // return.
    app().mus->setMuted(true);
    app().snd->onDeActivate();
    AlternativeDroidAudioIntruder::stopMusic();
    _wasAppDeactivatedOnAndroid = true;
    _deactivateTimeStamp = platform().time->now();
    appData().onDeactivate();
}

void AppLifecycle::onForeground() {
    trace("ON ACTIVATE");
    _wasAppFocusLostOnAndroid = false;
    // The flag is read and cleared at once, so a foreground event with no background before it
    // does not activate the app again.
    if (std::exchange(_wasAppDeactivatedOnAndroid, false)) {
        GetDextrelApp::onActivate();
    }
    if (!OVMobileUtils::isPPAccepted()) {
        app().showPPAccept();
    }
    restoreAudio();
    display().start();
    if (OVMobileUtils::isPPAccepted()) {
        pauseLevelInPlay();
    }
    app().onActivatedEvent.dispatch();
    restoreBanner();
    // The stamp is empty until the game first loses focus or goes into the background, so a first
    // foreground event does not count as a return. The limit is 5 * 60 * 1000 = 300000 ms, and an
    // absence of exactly that length counts as long.
    if (_deactivateTimeStamp && platform().time->now() - *_deactivateTimeStamp >= LONG_ABSENCE) {
        refreshAfterLongAbsence();
    }
}

void AppLifecycle::restoreAudio() {
    // When the save says muted, the music stays as onBackground left it and only the sounds are
    // activated.
    if (!appData().musMuted()) {
        _wasAndroidMusicResumed = true;
        if (AlternativeDroidAudioIntruder::isMusicAvailable()) {
            addDelayedCall(globalClock(), MUSIC_DELAY_AFTER_BACKGROUND, &replayMusicUnlessMuted);
        } else {
            app().mus->setMuted(false);
        }
    }
    app().snd->onActivate();
}

void AppLifecycle::restoreBanner() {
    // A banner would cover the login's own page.
    if (app().isBottomAds && app().fbManager && app().fbManager->isConnectionPending) {
        app().fbManager->onConnectionResult.addListener(this, &AppLifecycle::onSocialLoginAnswered);
    } else {
        app().showBottomBanner();
    }
}

void AppLifecycle::onSocialLoginAnswered() {
    // The listener removes itself, so it answers once for each wait. Clearing the pending flag
    // lets the next return show the banner directly.
    app().fbManager->onConnectionResult.removeListener(this, &AppLifecycle::onSocialLoginAnswered);
    app().fbManager->isConnectionPending = false;
    addDelayedCall(globalClock(), BANNER_DELAY_AFTER_LOGIN, [] { app().showBottomBanner(); });
}

void AppLifecycle::refreshAfterLongAbsence() {
    // No error callback is given, unlike in Main, so a failed refresh is not repeated from here.
    // The configuration and the events are refreshed even before the acceptance that the
    // synchronising below waits for.
    Parse::RequestConfig(weakly(this, &ExternalConfigPraser::parseConfig));
    if (OVMobileUtils::isPPAccepted()) {
        app().onSyncData.dispatch();
        cloudManager().sync(true);
    }
    app().eventsManager->refreshData();
}

void AppLifecycle::onKeyDown(Input* /*input*/, const std::string& key) {
    Screen* screen = app().currentScreen();
    if (key != "back" || screen == nullptr || !screen->isScreenReady()) {
        return;
    }
    // The question pauses a board itself, and leaves it as it found it.
    if (const auto question = screen->getDialog<ExitGameConfirmDialog>()) {
        question->destroyDialog();
    } else {
        screen->openDialog<ExitGameConfirmDialog>();
    }
}

} // namespace pelmora
