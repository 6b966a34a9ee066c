#pragma once

#include <memory>

namespace pelmora {

class GameLocation;

/// Pauses the running board for an interruption, and afterwards leaves it as it was: a board that another dialog had
/// paused or stopped stays so.
class BoardPause {
public:
    /// Does nothing while no board runs.
    void begin();

    /// To be called every frame. A dialog that was closing when the interruption began resumes the board behind it;
    /// that is put off until `end()`.
    void hold();
    void end();

private:
    std::weak_ptr<GameLocation> _board;
    bool _wasPaused = false;
    bool _wasEngineRunning = false;
};

} // namespace pelmora
