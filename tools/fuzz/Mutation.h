#pragma once

#include <cstdint>
#include <string>

namespace pelmora {

/// Spoils an input in a few places. Mostly it puts an odd value where a number or a text stood, which leaves JSON and
/// XML well-formed and so gets past the parser. The same seed gives the same result.
std::string mutated(std::string input, std::uint64_t seed);

} // namespace pelmora
