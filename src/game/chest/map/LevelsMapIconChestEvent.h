#pragma once

#include "game/app/View.h"

namespace pelmora {

class TimerElement;

/// The picture of the event's map icon, over a bar with the countdown or, while the levels are closed, the name.
class LevelMapIconViewChestEvent : public View {
public:
    void onTimerTick();

    void showAvailableSign();
    void hideAvailableSign();

    void destroy() override;

protected:
    void build() override;

private:
    void createBar();

    std::shared_ptr<Sprite> _bar;
    std::shared_ptr<TimerElement> _countdown; ///< Null while the bar shows the name.
    std::shared_ptr<DisplayObject> _availableSign;
};

/// The button on the level map that opens the chest event. The map places `content`.
class LevelsMapIconChestEvent : public View {
public:
    /// Whether one of the event's levels can be started now.
    static bool isHaveOneActiveLevel();

    void onTimerTick();

    void destroy() override;

protected:
    void build() override;

private:
    static void onTap();

    std::shared_ptr<LevelMapIconViewChestEvent> _graphics;
};

} // namespace pelmora
