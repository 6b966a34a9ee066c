#pragma once

#include "game/app/View.h"
#include "game/ui/buttons/TouchButton.h"

namespace pelmora {

class Picture;

/// A row of panels that ranks the player and their friends by their best scores on one level. A short row ends in a
/// panel that invites more friends, or that connects a player who is not connected.
class FriendsStrip : public View {
public:
    struct Entry {
        std::string name;
        std::shared_ptr<Picture> avatar; ///< May be null.
        int score = 0;
        bool isYou = false; ///< Takes the player's own frame.
    };

    FriendsStrip(int levelIndex, ButtonHandler onInvite, ButtonHandler onConnect)
        : _levelIndex(levelIndex), _onInvite(std::move(onInvite)), _onConnect(std::move(onConnect)) {}

    /// The panel of rank `num`, with its origin at its top left.
    static std::shared_ptr<Sprite> createUserPanel(int num, const Entry& entry);

    /// How far the row scrolls, in stage units.
    [[nodiscard]] double scrollWidth() const { return _scrollWidth; }
    void hideConnectPanel();

protected:
    void build() override;

private:
    [[nodiscard]] std::vector<Entry> ranking() const;
    std::shared_ptr<Sprite> addActionPanel(int slot, const std::string& text, double rowSpacing, ButtonHandler handler);
    void spread(int panelCount);

    const int _levelIndex;
    const ButtonHandler _onInvite;
    const ButtonHandler _onConnect;
    std::shared_ptr<Sprite> _fbConnectContainer;
    double _scrollWidth = 0;
};

} // namespace pelmora
