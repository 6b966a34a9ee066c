#pragma once

#include "game/app/Controller.h"

namespace pelmora {

class LiveContent;
class Sprite;
class TouchButton;

/// The two buttons that switch the sounds and the music on and off. They show the player's saved choice.
class SoundsIndicators : public Controller {
public:
    // A tap replaces its button by a new one, and then sends the button's event.
    std::shared_ptr<TouchButton> soundBtn;
    std::shared_ptr<TouchButton> musicBtn;
    EventSender<SoundsIndicators> soundChangedEvent{this};
    EventSender<SoundsIndicators> musicChangedEvent{this};

    /// The points are the buttons' top left corners in design pixels. `adaptForDevice` moves them with the stage's
    /// height.
    SoundsIndicators(const std::shared_ptr<Sprite>& parent, Point soundPoint, Point musicPoint,
                     bool adaptForDevice = false)
        : _parent(parent), _soundPoint(soundPoint), _musicPoint(musicPoint), _adaptForDevice(adaptForDevice) {}

    /// Lets both buttons pulse, and those that replace them.
    void pulse();

    void destroy() override;

protected:
    void build() override;

private:
    void showSoundButton();
    void showMusicButton();
    void replace(std::shared_ptr<TouchButton>& button, const char* icon, Point corner, Callback onTap);
    void onSoundTap();
    void onMusicTap();

    std::weak_ptr<Sprite> _parent;
    const Point _soundPoint;
    const Point _musicPoint;
    const bool _adaptForDevice;
    std::vector<std::shared_ptr<LiveContent>> _pulses;
};

} // namespace pelmora
