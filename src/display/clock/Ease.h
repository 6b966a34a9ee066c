#pragma once

#include <string_view>

namespace pelmora {

/// `In`, `Out` and `InOut` are cubic.
enum class Ease { Linear, In, Out, InOut, InQuad, OutQuad, InBack, OutBack, OutBounce };

/// How far a tween has come, from 0 to 1 or a little beyond, after a share of its time.
double eased(Ease ease, double ratio);

/// "easeIn", "easeOutBack" and so on; any other name is linear.
Ease easeNamed(std::string_view name);

} // namespace pelmora
