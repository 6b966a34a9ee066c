#pragma once

#include "base/Geometry.h"
#include "platform/Random.h"

#include <deque>
#include <string>

namespace pelmora {

class HeadlessHost;

/// Does to a running game whatever a player might: touches anywhere, the back key, the background, a clock that jumps
/// and a web that comes and goes. It plays levels well enough to get on.
class Monkey {
public:
    Monkey(HeadlessHost& host, std::uint64_t seed) : _host(host), _random(seed) {}

    /// One deed and the pause after it.
    void act();

    /// The latest deeds, a line each, for the report of a fault.
    [[nodiscard]] std::string trail() const;

private:
    bool chance(double share) { return _random.next() < share; }
    std::size_t below(std::size_t count);
    Point anywhere();

    std::string answerSheet();
    std::string play();
    std::string pressButton();
    std::string touchAnywhere();
    std::string disturb();

    HeadlessHost& _host;
    Random _random;
    bool _isAbsorbed = true; ///< In this mood it sees a level through.
    std::deque<std::string> _trail;
};

} // namespace pelmora
