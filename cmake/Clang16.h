#pragma once

#include <type_traits>

namespace pelmora::detail {

/// clang 16 resolves the branch of `weakly` that drops the arguments even where it is never taken, and would fail in
/// the body of `call`. This gives it an overload that has none.
template <class Receiver, class Handler>
requires(!std::is_invocable_v<Handler&> && !std::is_invocable_v<Handler&, Receiver&>) void call(Receiver&, Handler&);

} // namespace pelmora::detail
