#pragma once

#include "bot/MovePlanner.h"
#include "platform/Random.h"

#include <optional>
#include <string_view>

namespace pelmora {

class HeadlessHost;

enum class Outcome {
    Won,
    Lost,    ///< Out of moves or time.
    NoMoves, ///< Shuffle after shuffle brings no move: the level's fault.
    Blocked, ///< The board is paused, covered or gone.
    Hung,    ///< The board never came to rest.
};

std::string_view nameOf(Outcome outcome);

/// Plays the running board as a fair player would: by touches, one move ahead, and with no bought help. It follows the
/// tutorial, and cannot see the tiles that are still to come.
class Bot {
public:
    /// Seconds that it takes over a move on a timed level.
    static constexpr double THINKING_TIME = 2;

    /// The seed only decides between moves of about equal worth.
    Bot(HeadlessHost& host, std::uint64_t seed) : _host(host), _random(seed) {}

    /// Plays until the goals are met or the counter has run out.
    Outcome play();

    /// Waits for the board and makes one move. It tells the outcome once there is one.
    std::optional<Outcome> playMove();

    [[nodiscard]] int movesMade() const { return _movesMade; }

private:
    std::optional<Outcome> waitForTurn();
    std::optional<Move> chooseMove();
    void perform(Move move);

    HeadlessHost& _host;
    Random _random;
    int _movesMade = 0;
};

} // namespace pelmora
