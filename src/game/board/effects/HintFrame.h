#pragma once

#include "game/app/View.h"

#include <vector>

namespace pelmora {

class Image;

/// One sparkle, which swells, turns and shrinks without end.
class HintFramePart : public View {
public:
    /// The phase of the twinkle to begin with, 1 to 4.
    explicit HintFramePart(int startStep) : _startStep(startStep) {}

    void destroy() override;

protected:
    void build() override;

private:
    void playStep(std::size_t index);

    const int _startStep;
    std::shared_ptr<Image> _image;
};

/// Sparkles around a cell, open on the right until it is turned.
class HintFrame : public View {
public:
    struct Sparkle;

    /// `corner` is the cell's top left corner on the effect layer.
    explicit HintFrame(Point corner) : _corner(corner) {}

    // Each turns the open side that way.
    void left() { turn(180, {1, 1}); }
    void up() { turn(-90, {0, 1}); }
    void down() { turn(90, {1, 0}); }

    void destroy() override;

protected:
    void build() override;
    void addSparkle(const Sparkle& sparkle);

private:
    void turn(double degrees, Point shiftInCells);

    const Point _corner;
    std::vector<std::shared_ptr<HintFramePart>> _parts;
};

/// The closed frame, for a single booster.
class HintFrameBig : public HintFrame {
public:
    using HintFrame::HintFrame;

protected:
    void build() override;
};

} // namespace pelmora
