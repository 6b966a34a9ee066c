#pragma once

#include "base/EventSender.h"
#include "game/app/Controller.h"
#include "game/board/BoardMatrix.h"
#include "game/board/turn/MatchData.h"
#include "game/devtools/diagnostics/MemoryTracker.h"

#include <string>

namespace pelmora {

class TileManager;

/// One timed piece of a wave: a match, a booster going off or an item being collected. It starts once and ends once,
/// and never inside the call that started the wave.
class BaseAction : public Controller, public Tracked {
public:
    void doAction();

    /// Ends the action.
    void onFinishDelay() { endEvent.dispatch(); }
    void destroyDelayCall() { removeAllDelayedCalls(); }

    void destroy() override;

    [[nodiscard]] bool isStarted() const { return _isStarted; }
    [[nodiscard]] std::string toString() const;

    /// Higher ones start first.
    int priority = 0;

    EventSender<BaseAction> endEvent{this};

protected:
    BaseAction(std::string name, OneMatchData match) : _match(std::move(match)), _name(std::move(name)) {}

    void build() override;
    virtual void start() = 0;

    /// Runs a step after some seconds of the board's clock, unless the action is destroyed first.
    void after(double delay, Callback nextStep);
    void finishAfter(double delay);

    /// The cell of a booster, a booster pair or a drop-down item.
    [[nodiscard]] Cell cell() const { return _match.matchData.coordinates.front(); }

    /// The tile in `cell()`. Throws when there is none.
    [[nodiscard]] std::shared_ptr<Tile> takeBooster() const;

    static TileManager& tileManager();
    static TileMatrix& tileMatrix();

    OneMatchData _match;

private:
    const std::string _name;
    bool _isStarted = false;
};

} // namespace pelmora
