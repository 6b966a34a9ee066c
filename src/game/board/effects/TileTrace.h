#pragma once

#include "game/app/View.h"

#include <string>

namespace pelmora {

/// The flight of something thrown upward, counted in frames.
class Toss {
public:
    /// In design pixels a frame, each frame.
    static constexpr double GRAVITY = 1.5;

    Toss() = default;

    /// The angle is in degrees above the horizontal, and the speed in design pixels a frame.
    Toss(int angle, int speed);

    /// Moves the object on by one frame, and tells whether it has dropped off the screen.
    bool carry(DisplayObject& object);

private:
    Point _velocity;
};

/// A flying piece of a lock or a rock.
class TileTrace : public View {
public:
    /// The diagonal, read from the left, along which the pieces lie.
    enum class Slant { Falling, Rising };

    TileTrace(std::string imageStr, Point pos, double rot = 0, double scale = 1)
        : _imageStr(std::move(imageStr)), _pos(pos), _rot(rot), _scale(scale) {}

    /// Throws the pictures `prefix`1 to `prefix`5 from a tile.
    static void throwFive(std::string_view prefix, Point center, Slant slant);

    void step() override;

protected:
    void build() override;

private:
    const std::string _imageStr;
    const Point _pos;
    const double _rot;
    const double _scale;
    Toss _toss;
};

} // namespace pelmora
