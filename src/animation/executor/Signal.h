#pragma once

#include <functional>
#include <map>
#include <type_traits>

namespace pelmora {

/// The listeners' side of a signal: they can connect and disconnect, but not emit.
template <class... Values>
class SignalView {
public:
    using Connection = int;

    /// The listener takes the signal's value, or nothing.
    template <class Listener>
    Connection connect(Listener listener) {
        if constexpr (std::is_invocable_v<Listener&, const Values&...>) {
            _listeners[++_lastConnection] = std::move(listener);
        } else {
            _listeners[++_lastConnection] = [listener = std::move(listener)](const Values&...) mutable { listener(); };
        }
        return _lastConnection;
    }

    void disconnect(Connection connection) { _listeners.erase(connection); }

protected:
    std::map<Connection, std::function<void(const Values&...)>> _listeners;

private:
    Connection _lastConnection = 0;
};

/// A notice of the executor and its futures. Unlike an `EventSender` it hands over the value alone.
template <class... Values>
class Signal : public SignalView<Values...> {
public:
    void emit(const Values&... values) const {
        // A copy: listeners may connect and disconnect meanwhile.
        const auto listeners = this->_listeners;
        for (const auto& [connection, listener] : listeners) {
            listener(values...);
        }
    }
};

} // namespace pelmora
