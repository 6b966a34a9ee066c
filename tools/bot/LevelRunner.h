#pragma once

#include "base/Object.h"
#include "bot/Bot.h"

#include <memory>

namespace pelmora {

class Main;
struct LevelData;

struct PlayResult {
    Outcome outcome = Outcome::Hung;
    int movesUsed = 0;
    /// On the level's own counter; 0 on a level that is played by moves.
    double secondsUsed = 0;
    /// Without the end bonus.
    int score = 0;
    /// What the moves or seconds left add to the score of a won level.
    int endBonus = 0;
    /// How much of all the goals was collected, from 0 to 1.
    double goalShare = 0;
    /// The length of the whole play in game time.
    double playSeconds = 0;

    [[nodiscard]] bool won() const { return outcome == Outcome::Won; }

    friend bool operator==(const PlayResult&, const PlayResult&) = default;
};

/// Starts the game once, without a window, and then plays level after level on its real board with no screen or dialog
/// around it. A process can hold one at a time, so parallel work takes several processes. It needs the built assets
/// beside the program.
class LevelRunner {
public:
    LevelRunner();
    ~LevelRunner();

    /// Has the bot play a level to its end. The same level and seed give the same result. The level's number chooses
    /// the tutorial script, if there is one.
    PlayResult play(const LevelData& level, std::uint64_t seed);

    /// Builds the board in place of the previous one, for whoever wants to play it by other means.
    void start(const LevelData& level, std::uint64_t seed);

    HeadlessHost& host() { return *_host; }

private:
    std::unique_ptr<HeadlessHost> _host;
    std::shared_ptr<Main> _game;
};

} // namespace pelmora
