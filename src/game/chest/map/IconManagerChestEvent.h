#pragma once

#include "game/chest/ChestEventController.h"

namespace pelmora {

class LevelsMapIconChestEvent;

/// Decides, once a second, whether the level map shows the chest event's icon.
class IconManagerChestEvent : public ChestEventController {
public:
    /// The icon that the map has made, which is then kept up to date. The map frees it.
    std::shared_ptr<LevelsMapIconChestEvent> eventIcon;

    EventSender<IconManagerChestEvent> EventIconVisible{this};
    EventSender<IconManagerChestEvent> EventIconDisabled{this};

    static bool canShowEventIcon();

    /// One poll. The first that finds an event starts the others.
    void updateState();

    [[nodiscard]] bool iconVisible() const { return _iconVisible; }

    void destroy() override;

private:
    bool _iconVisible = false;
    DCObject _iconTimer;
};

} // namespace pelmora
