/*
 * Shows the sound and music buttons and keeps them in step with the saved mute flags. A tap flips
 * the flag in the manager and in appData(), then builds a new button whose icon is read from that
 * flag, tells the listeners and saves. Since a change replaces the button object, a running pulse
 * has to move over to the new one.
 */
#include "game/app/sound/SoundsIndicators.h"

#include "framework/sound/MusicManager.h"
#include "framework/sound/SoundManager.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/LiveContent.h"
#include "game/app/Main.h"
#include "game/ui/buttons/ButtonUtil.h"

namespace pelmora {

void SoundsIndicators::build() {
    showSoundButton();
    showMusicButton();
}

void SoundsIndicators::showSoundButton() {
    replace(soundBtn, appData().sndMuted() ? "soundOff" : "soundOn", _soundPoint,
            weakly(this, &SoundsIndicators::onSoundTap));
    soundChangedEvent.dispatch();
}

void SoundsIndicators::showMusicButton() {
    replace(musicBtn, appData().musMuted() ? "musicOff" : "musicOn", _musicPoint,
            weakly(this, &SoundsIndicators::onMusicTap));
    musicChangedEvent.dispatch();
}

void SoundsIndicators::replace(std::shared_ptr<TouchButton>& button, const char* icon, Point corner, Callback onTap) {
    const auto parent = _parent.lock();
    if (!parent) {
        return;
    }
    // Searched for while button still holds the old object, since a pulse is known by the object
    // it shows.
    const auto pulse = std::ranges::find(_pulses, button, &LiveContent::displayObject);
    parent->removeChild(button);
    button = ButtonUtil::createButton("btn_violetBg", icon, Point{}, std::move(onTap));
    button->setPosition(adaptSize(corner) + Point{button->width(), button->height()} * 0.5);
    if (_adaptForDevice) {
        button->setY(DeviceAdapt::adaptY(button->y(), toInt(Main::stageHeight)));
    }
    parent->addChild(button);
    if (pulse != _pulses.end()) {
        // The new pulse takes the old one's place in the list before the old one is destroyed.
        std::exchange(*pulse, make<LiveContent>(button))->destroy();
    }
}

void SoundsIndicators::pulse() {
    _pulses = {make<LiveContent>(soundBtn), make<LiveContent>(musicBtn)};
}

void SoundsIndicators::onSoundTap() {
    const bool isMuted = !appData().sndMuted();
    app().snd->setMuted(isMuted);
    // Must come before showSoundButton(), which picks the icon by this flag.
    appData().setSndMuted(isMuted);
    showSoundButton();
    appData().write();
}

void SoundsIndicators::onMusicTap() {
    const bool isMuted = !appData().musMuted();
    app().mus->setMuted(isMuted);
    appData().setMusMuted(isMuted);
    showMusicButton();
    appData().write();
}

void SoundsIndicators::destroy() {
    // With _parent emptied, a later replace() returns at once, so no button comes back.
    if (const auto parent = std::exchange(_parent, {}).lock()) {
        parent->removeChild(soundBtn);
        parent->removeChild(musicBtn);
    }
    for (const auto& pulse : std::exchange(_pulses, {})) {
        pulse->destroy();
    }
    Controller::destroy();
}

} // namespace pelmora
