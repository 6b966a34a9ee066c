/*
 * Lays out the event's level icons on the panel, passes on their start event, and sums up their
 * states in one line of text. The icons are made once in build and afterwards refreshed in place,
 * so pointers handed out by index stay current until the icons are freed.
 */
#include "game/chest/map/LevelIconsBlock.h"

#include "game/chest/ChestEventData.h"
#include "game/chest/ChestEventManager.h"
#include "game/chest/map/EventLevelIcon.h"
#include "game/ui/Layout.h"

namespace pelmora {

void LevelIconsBlock::build() {
    View::build();
    createContent(_panel);
    // Needs a current event whose list of levels reaches every slot index, as at() throws on a
    // missing one.
    const std::vector<int> levels = currentChestEvent()->Levels();
    for (const ChestEventLevelIconsData& slot : ChestEventData::levelIconsConfig) {
        auto icon = make<EventLevelIcon>(slot.index, levels.at(slot.index), _isUiUnlocked, slot.state);
        addAt(*content, icon->content, {static_cast<double>(slot.posX), static_cast<double>(slot.posY)});
        icon->levelStartedEvent.addListener(this, [this] { levelStartedEvent.dispatch(); });
        _icons.push_back(std::move(icon));
    }
}

void LevelIconsBlock::updateEventIcons() {
    for (const auto& icon : _icons) {
        icon->UpdateContent();
    }
}

// Three won levels give the text for completed levels, but two won and one disabled fall back to
// the available one. So does an empty row, whose check comes first because front() needs an
// element.
std::string LevelIconsBlock::getDescriptionByIconsState() const {
    const bool areAlike = !_icons.empty() && std::ranges::count(_icons, _icons.front()->iconState(),
                                                                &EventLevelIcon::iconState) == std::ssize(_icons);
    return EventLevelIcon::getTextByButtonState(areAlike ? _icons.front()->iconState() : IconStates::Active);
}

// Returns null for an index that no icon has.
std::shared_ptr<EventLevelIcon> LevelIconsBlock::getLevelIconByIndex(int index) const {
    const auto found = std::ranges::find(_icons, index, &EventLevelIcon::LevelIndex);
    return found == _icons.end() ? nullptr : *found;
}

void LevelIconsBlock::freeLevelIcons() {
    for (; !_icons.empty(); _icons.pop_back()) {
        freeViewObject(_icons.back());
    }
}

void LevelIconsBlock::destroy() {
    freeLevelIcons();
    View::destroy();
}

} // namespace pelmora
