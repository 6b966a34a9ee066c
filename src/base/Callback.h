#pragma once

#include "base/Object.h"

#include <functional>
#include <type_traits>

namespace pelmora {

using Callback = std::function<void()>;

namespace detail {

/// Calls a method of the receiver, or a function that needs no receiver.
template <class Receiver, class Handler, class... Args>
auto call(Receiver& receiver, Handler& handler, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<std::remove_cv_t<Handler>>) {
        (receiver.*handler)(std::forward<Args>(args)...);
    } else {
        handler(std::forward<Args>(args)...);
    }
}

template <class Receiver, class Handler, class... Args>
concept Takes = (std::is_member_function_pointer_v<Handler> && std::is_invocable_v<Handler, Receiver&, Args...>) ||
                (!std::is_member_function_pointer_v<Handler> && std::is_invocable_v<Handler&, Args...>);

} // namespace detail

/// A callback that holds its receiver weakly: it does nothing once the receiver is freed, and keeps the receiver alive
/// while it runs. It converts to any `std::function<void(...)>` whose arguments the handler takes or ignores
/// altogether.
///
///     web.send(request, weakly(this, &Shop::onAnswer));
///     clock.delayCall(0.5, weakly(this, [this, price] { charge(price); }));
template <class Receiver, class Handler>
auto weakly(Receiver* receiver, Handler handler) {
    return [ target = weak(receiver), handler = std::move(handler) ]<class... Args>(
               Args && ... args) mutable -> void requires(detail::Takes<Receiver, Handler, Args...> ||
                                                          detail::Takes<Receiver, Handler>) {
        if (const auto self = target.lock()) {
            if constexpr (detail::Takes<Receiver, Handler, Args...>) {
                detail::call(*self, handler, std::forward<Args>(args)...);
            } else {
                detail::call(*self, handler);
            }
        }
    };
}

} // namespace pelmora
