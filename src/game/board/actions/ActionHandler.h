#pragma once

#include "base/EventSender.h"
#include "game/app/Controller.h"
#include "game/board/turn/MatchData.h"

namespace pelmora {

class BaseAction;

/// Runs the actions of one wave, and reports when the last of them has ended.
class ActionHandlerBase : public Controller {
public:
    /// Starts a wave. `manualy` says that the player's move caused it.
    virtual void handleMatches(const MatchesNewData& data, bool manualy = false) = 0;

    void addAction(const std::shared_ptr<BaseAction>& action);

    /// Starts the actions that have not started, newest first. An action may call it again while it starts.
    void startActions();

    void destroy() override;

    /// Carries whether the wave was the player's move.
    EventSender<ActionHandlerBase, bool> allActionsEnded{this};

protected:
    bool _lastManually = false;

private:
    void endOneActionHandler(BaseAction* action);
    void remAction(BaseAction& action);
    void onAllActionsEnded() { allActionsEnded.dispatch(_lastManually); }

    std::vector<std::shared_ptr<BaseAction>> _actions;
};

/// Chooses the action for each match, booster and booster pair.
class ActionHandlerNew : public ActionHandlerBase {
public:
    void handleMatches(const MatchesNewData& data, bool manualy = false) override;

    /// Sets a booster off. `first` and `second` are the tiles of the swap that moved it, if one did.
    void parseBooserMatch(const Tile& boosterTile, const std::shared_ptr<Tile>& first = nullptr,
                          const std::shared_ptr<Tile>& second = nullptr, bool isStartActions = false);
};

} // namespace pelmora
