#pragma once

#include "game/app/View.h"

namespace pelmora {

/// The turning arrows that show while the friends and their scores load. It serves one sync.
class SyncView : public View {
public:
    static constexpr double SCALE_POWER = 0.08;

    /// The sync has ended.
    EventSender<SyncView> removeEvent{this};

    void destroy() override;

protected:
    void build() override;

private:
    void onStartSync();
    void turn();
    void wobble(double power);

    std::shared_ptr<Sprite> _body;
    std::shared_ptr<DisplayObject> _arrows;
};

} // namespace pelmora
