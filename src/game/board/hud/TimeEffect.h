#pragma once

#include "game/app/View.h"

namespace pelmora {

class EffectMovie;

/// Covers everything but the counter while a continue refills it. It runs on the global clock.
class TimeEffect : public View {
public:
    /// Seconds for the dark back to come or go.
    static constexpr double TIME = 0.2;

    void onRemoveTimeEffect();
    void destroy() override;

    EventSender<TimeEffect> appearedEvent{this};
    EventSender<TimeEffect> disappearedEvent{this};

protected:
    void build() override;

private:
    void createBack();
    void show(std::shared_ptr<EffectMovie> movie);

    std::shared_ptr<Sprite> _back;
    std::shared_ptr<EffectMovie> _movie;
};

} // namespace pelmora
