#pragma once

#include "game/app/View.h"
#include "game/devtools/diagnostics/MemoryTracker.h"

#include <string>

namespace pelmora {

class EffectMovie;

/// A movie at a place on the board, on the board's clock and at its scale. The engine destroys it when it has played.
class BoardEffect : public View {
public:
    void destroy() override;

protected:
    enum class Layer { Effect, Bombs };

    /// `pos` is a place on the tile layer.
    BoardEffect(Layer layer, Point pos) : _layer(layer), _pos(pos) {}

    void build() override;

    /// Each of these replaces the movie shown.
    void playOnce(std::string_view animation, Callback onEnd);
    void playInLoop(std::string_view animation);
    void playLast(std::string_view animation);

private:
    void show(std::shared_ptr<EffectMovie> movie);

    const Layer _layer;
    const Point _pos;
    std::shared_ptr<EffectMovie> _movie;
};

/// The pop of a colour tile.
class TileDisappearing : public BoardEffect, public Tracked {
public:
    TileDisappearing(Point pos, int colorNum) : BoardEffect(Layer::Effect, pos), _colorNum(colorNum) {}

protected:
    void build() override;

private:
    const int _colorNum;
};

/// A drop-down item leaving through the bottom of the board.
class DropHideHide : public BoardEffect {
public:
    explicit DropHideHide(Point pos) : BoardEffect(Layer::Effect, pos) {}

protected:
    void build() override;
};

enum class Blast {
    Explosion1,
    Explosion2,
    Explosion3,
    BombPlBombExplosion,
    BombPlCrossExplosion,
    CrossPlCrossExplosion,
    ColorPlusBomb1Explosion,
    ColorPlusCrossExplosion,
};

/// A booster, or a pair of them, going off.
class Explosion : public BoardEffect {
public:
    Explosion(Blast blast, Point pos) : BoardEffect(Layer::Bombs, pos), _blast(blast) {}

    [[nodiscard]] std::string_view getAnimationName() const;

protected:
    void build() override;

private:
    const Blast _blast;
};

/// Two colour bombs going off. They whirl for as long as their rays fly.
class MegaColorColorExplosion : public BoardEffect {
public:
    explicit MegaColorColorExplosion(Point pos) : BoardEffect(Layer::Bombs, pos) {}

    /// Plays the last phase, and then calls back and goes.
    void onEndPhaseEffect(Callback call);

protected:
    void build() override;
};

} // namespace pelmora
