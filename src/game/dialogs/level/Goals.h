#pragma once

#include "game/app/View.h"

#include <string>

namespace pelmora {

struct LevelData;

/// Something that a level asks the player to collect.
struct Goal {
    std::string imageStr;
    int goalValue = 0;

    friend bool operator==(const Goal&, const Goal&) = default;
};

/// The goals that a board built from the record will have, in the board's order.
std::vector<Goal> goalsOf(const LevelData& level);

/// Shows goals in one or two centred rows on a panel. The numbers are design pixels.
void layOutGoals(const std::vector<std::shared_ptr<View>>& tasks, Sprite& panel, double centreX, double top);

/// A goal of the level that is about to be played.
class PrePlayTask : public View {
public:
    explicit PrePlayTask(Goal goal) : _goal(std::move(goal)) {}

protected:
    void build() override;

private:
    const Goal _goal;
};

/// A goal of a lost level: ticked off, or with how far the player came.
class DefeatTask : public View {
public:
    DefeatTask(std::string imageStr, int grabbedValue, int goalValue)
        : _goal{std::move(imageStr), goalValue}, _grabbedValue(grabbedValue) {}

protected:
    void build() override;

private:
    const Goal _goal;
    const int _grabbedValue;
};

} // namespace pelmora
