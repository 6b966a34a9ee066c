#pragma once

#include "game/board/actions/BoosterActions.h"

#include <deque>

namespace pelmora {

class MegaColorColorExplosion;

/// Two boosters swapped with each other. The pair goes off in the cell where the dragged one lands.
class PairAction : public BoosterAction {
protected:
    using BoosterAction::BoosterAction;

    void markBothSetOff() const;

    /// Takes both boosters off the board without a hit on their cells.
    void takeBothOff() const;
};

/// Two bombs clear a block of five by five.
class MegaBombBombAction : public PairAction {
public:
    explicit MegaBombBombAction(OneMatchData match) : PairAction("MegaBombBombAction", std::move(match)) {}

protected:
    void start() override;
};

/// A bomb and a cross bomb clear a block of five by five, then sweep its middle row and column.
class MegaBombCrossAction : public PairAction {
public:
    explicit MegaBombCrossAction(OneMatchData match) : PairAction("MegaBombCrossAction", std::move(match)) {}

protected:
    void start() override;
};

/// Two cross bombs sweep three rows and three columns.
class MegaCrossCrossAction : public PairAction {
public:
    explicit MegaCrossCrossAction(OneMatchData match) : PairAction("MegaCrossCrossAction", std::move(match)) {}

protected:
    void start() override;

private:
    void sendTwelveLines();
};

/// A colour bomb and a bomb or cross bomb turn every tile of a random colour into that booster.
class MegaColorPlBombsAction : public PairAction {
public:
    MegaColorPlBombsAction(OneMatchData match, int toChangeType)
        : PairAction("MegaColorPlBombsAction - " + std::to_string(toChangeType), std::move(match)),
          _toChangeType(toChangeType) {}

protected:
    void start() override;

private:
    void sendRays();

    const int _toChangeType;
};

/// Two colour bombs send a ray to every tile that is no booster.
class MegaColorColorAction : public PairAction {
public:
    explicit MegaColorColorAction(OneMatchData match) : PairAction("MegaColorColorAction - -1", std::move(match)) {}

protected:
    void start() override;
    void onRaysEnded() override;

private:
    void chooseTargets();
    void scheduleNextRay();

    std::deque<Cell> _targets;
    std::shared_ptr<MegaColorColorExplosion> _explosion;
};

} // namespace pelmora
