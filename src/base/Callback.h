#pragma once

#include "base/Object.h"

#include <functional>
#include <type_traits>

namespace pelmora {

using Callback = std::function<void()>;

namespace detail {

/// Calls a method of the receiver, or a function that needs no receiver.
template <class Receiver, class Handler, class... Args>
void call(Receiver& receiver, Handler& handler, Args&&... args) {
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
/// altogether. Made by `weakly`.
template <class Receiver, class Handler>
class WeakCallback {
public:
    WeakCallback(std::weak_ptr<Receiver> target, Handler handler)
        : _target(std::move(target)), _handler(std::move(handler)) {}

    template <class... Args>
    void operator()(Args&&... args) requires detail::Takes<Receiver, Handler, Args...> {
        if (const auto self = _target.lock()) {
            detail::call(*self, _handler, std::forward<Args>(args)...);
        }
    }

    /// The handler ignores what the caller passes.
    template <class... Args>
    void operator()(Args&&... /*ignored*/) requires(!detail::Takes<Receiver, Handler, Args...> &&
                                                    detail::Takes<Receiver, Handler>) {
        if (const auto self = _target.lock()) {
            detail::call(*self, _handler);
        }
    }

private:
    std::weak_ptr<Receiver> _target;
    Handler _handler;
};

/// Calls the handler on the receiver for as long as the receiver lives:
///
///     web.send(request, weakly(this, &Shop::onAnswer));
///     clock.delayCall(0.5, weakly(this, [this, price] { charge(price); }));
template <class Receiver, class Handler>
WeakCallback<Receiver, Handler> weakly(Receiver* receiver, Handler handler) {
    return {weak(receiver), std::move(handler)};
}

} // namespace pelmora
