#pragma once

#include "game/app/View.h"

#include <map>

namespace pelmora {

class CustomScrollContainer;
class LevelPackButton;

/// The part of the level map that scrolls: the path of all levels, the avatars on it and the clouds at its top.
class ScrollElement : public View {
public:
    /// Up to this level the map opens at its bottom end.
    static constexpr int MIN_LEVEL_CENTER_SCROLL = 12;

    EventSender<ScrollElement, LevelPackButton*> onButtonPress{this};

    /// Opens on `fromLevelNum`, or with -1 on the furthest level won.
    ScrollElement(const std::shared_ptr<Sprite>& target, int fromLevelNum)
        : _target(target), _fromLevelNum(fromLevelNum) {}

    // Avatars lie in the coordinates of `LevelPositions`.
    void addUserIcon(const std::shared_ptr<Sprite>& icon);
    void removeUserIcon(const std::shared_ptr<Sprite>& icon);

    [[nodiscard]] CustomScrollContainer& container() const { return *_container; }

    /// The area that takes a level's taps. Null for a level that is locked or out of view.
    [[nodiscard]] std::shared_ptr<LevelPackButton> buttonOf(int levelNum) const;

    void destroy() override;

protected:
    void build() override;

private:
    void createLevels();
    void scrollToStart(double contentHeight);

    /// Keeps hit areas for the levels in view only, so that a long career costs a frame nothing.
    void updateButtons();

    const std::weak_ptr<Sprite> _target;
    const int _fromLevelNum;
    std::shared_ptr<CustomScrollContainer> _container;
    std::shared_ptr<Sprite> _levelLayer;
    std::shared_ptr<Sprite> _buttonLayer;
    std::map<int, std::shared_ptr<LevelPackButton>> _buttons;
    int _lastOpenLevel = 1;
};

} // namespace pelmora
