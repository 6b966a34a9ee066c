#pragma once

#include <cstdint>

namespace pelmora {

/// The game's one source of chance. The same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}
    virtual ~Random() = default;

    /// Uniform from 0 up to, but never, 1.
    virtual double next() {
        // SplitMix64.
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
        bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9U;
        bits = (bits ^ bits >> 27U) * 0x94D049BB133111EBU;
        return static_cast<double>((bits ^ bits >> 31U) >> 11U) * 0x1p-53;
    }

    void seed(std::uint64_t seed) { _state = seed; }

private:
    std::uint64_t _state;
};

} // namespace pelmora
