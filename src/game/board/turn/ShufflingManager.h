#pragma once

#include "game/app/View.h"

namespace pelmora {

class Tile;

/// Gives new colours to a board that has no move. Its waits run on through a pause; `destroy` cancels them.
class ShufflingManager : public Controller {
public:
    /// Seconds from one diagonal of the wave to the next.
    static constexpr double REPLACE_SPEED = 0.05;

    void destroy() override;

protected:
    void build() override;

private:
    void shuffle();
    void finish();
};

/// The swirl under which one tile shows its new colour.
class ShufflingElement : public View {
public:
    static constexpr double TIME = 0.4;

    ShufflingElement(std::weak_ptr<Tile> tile, double delay) : _tile(std::move(tile)), _delay(delay) {}

    void destroy() override;

protected:
    void build() override;

private:
    const std::weak_ptr<Tile> _tile;
    const double _delay;
};

} // namespace pelmora
