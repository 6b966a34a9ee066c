#pragma once

#include "game/app/View.h"

#include <array>
#include <string>

namespace pelmora {

class HudText;

/// One goal of the level: its picture, and how much of it is left to collect.
class TaskPanel : public View {
public:
    // The names that goals are counted by.
    static constexpr std::array<std::string_view, 7> COLOR_TILES{"Tile1", "Tile2", "Tile3", "Tile4",
                                                                 "Tile5", "Tile6", "Tile7"};
    static constexpr std::string_view MATCH_BACK = "match1Back";
    static constexpr std::string_view DROPDOWN = "dropDown1";

    /// The position is in design pixels.
    TaskPanel(std::string goalName, Point pos, std::string pictureName, int goalValue)
        : name(std::move(goalName)), imageStr(std::move(pictureName)), _pos(pos), _goalValue(goalValue) {}

    [[nodiscard]] int goalValue() const { return _goalValue; }

    /// Never more than the goal.
    [[nodiscard]] int grabbedValue() const { return _grabbedValue; }
    void setGrabbedValue(int value);

    [[nodiscard]] bool isCompleted() const { return _grabbedValue >= _goalValue; }
    [[nodiscard]] int getPercent() const;

    void updateTextField();

    const std::string name;
    /// "dropDown2" and "dropDown3" stand for items of the second kind and of both kinds; neither is drawn differently.
    const std::string imageStr;

protected:
    void build() override;

private:
    void showDoneMark();

    const Point _pos;
    const int _goalValue;
    int _grabbedValue = 0;
    std::shared_ptr<HudText> _text;
};

} // namespace pelmora
