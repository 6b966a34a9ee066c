#pragma once

#include "game/board/actions/BaseAction.h"

namespace pelmora {

/// Removes the tiles of a match, or hands a match of four or more over to `BoosterCreationAction`.
class SimpleMatchAction : public BaseAction {
public:
    explicit SimpleMatchAction(OneMatchData match) : BaseAction("SimpleMatchAction", std::move(match)) {}

protected:
    void start() override;
};

/// Slides the tiles of a match together and puts a booster where they meet.
class BoosterCreationAction : public BaseAction {
public:
    explicit BoosterCreationAction(OneMatchData match) : BaseAction("BoosterCreationAction", std::move(match)) {}

protected:
    void start() override;

private:
    [[nodiscard]] std::optional<Cell> chooseCell() const;
    void onTileArrived(Tile& tile);
    void createBooster();

    std::optional<Cell> _boosterCell;
    std::size_t _slidingCount = 0;
};

/// Collects a drop-down item that has reached the last row.
class DropDownAction : public BaseAction {
public:
    explicit DropDownAction(const MatchData& match) : BaseAction("DropDownAction", {nullptr, nullptr, match}) {}

protected:
    void start() override;
};

} // namespace pelmora
