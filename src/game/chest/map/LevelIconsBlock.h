#pragma once

#include "game/app/View.h"
#include "game/chest/map/LockQuery.h"

namespace pelmora {

class EventLevelIcon;

/// The main dialog's row of the three event levels.
class LevelIconsBlock : public View {
public:
    LevelIconsBlock(std::shared_ptr<Sprite> panel, LockQuery isUiUnlocked)
        : _panel(std::move(panel)), _isUiUnlocked(std::move(isUiUnlocked)) {}

    /// One of the levels has been started.
    EventSender<LevelIconsBlock> levelStartedEvent{this};

    void updateEventIcons();
    [[nodiscard]] std::string getDescriptionByIconsState() const;

    /// Null when no icon has the index.
    [[nodiscard]] std::shared_ptr<EventLevelIcon> getLevelIconByIndex(int index) const;

    void freeLevelIcons();
    void destroy() override;

protected:
    void build() override;

private:
    const std::shared_ptr<Sprite> _panel;
    const LockQuery _isUiUnlocked;
    std::vector<std::shared_ptr<EventLevelIcon>> _icons;
};

} // namespace pelmora
