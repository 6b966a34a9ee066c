#pragma once

#include "base/Callback.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace pelmora {

/// The lists and the dispatch rules of `EventSender`, free of its types.
class EventSenderBase {
public:
    EventSenderBase(const EventSenderBase&) = delete;
    EventSenderBase& operator=(const EventSenderBase&) = delete;

    [[nodiscard]] bool isListened() const;

    /// Removes every persistent handler of a receiver, lambdas included.
    void removeListeners(const Object* receiver);
    void removeAllListeners();

    /// Drops the persistent handlers and leaves the one-shot handlers.
    void freeListeners();

    /// Silences the sender for good.
    void destroy();

protected:
    /// The bytes of a method or function pointer. A lambda has none, and equals no other handler.
    using Identity = std::array<std::byte, 2 * sizeof(void*)>;
    using Invoker = std::function<void(void* sender, const void* argument)>;

    struct Listener {
        const Object* receiver;
        Identity identity;
        Invoker invoke;
    };

    explicit EventSenderBase(void* sender) : _sender(sender) {}
    ~EventSenderBase();

    template <class Handler>
    static Identity identityOf(const Handler& handler) {
        Identity identity{};
        if constexpr (std::is_member_function_pointer_v<Handler> || std::is_pointer_v<Handler>) {
            std::memcpy(identity.data(), &handler, sizeof handler);
        }
        return identity;
    }

    void add(Listener listener);
    void addOnce(Listener listener);
    void remove(const Object* receiver, const Identity& identity);
    [[nodiscard]] bool has(const Object* receiver, const Identity& identity) const;
    void send(const void* argument);

private:
    struct Entry;
    struct Lists;

    Lists& lists();

    void* _sender;
    bool _isDestroyed = false;
    std::shared_ptr<Lists> _lists; // Shared with a running dispatch, which may outlive this object.
};

/// An event that one object raises for others: a public field, `EventSender<Dialog> removeEvent{this};`.
///
/// A handler takes nothing, `(Sender*)` or `(Sender*, const Argument&)`. It is a method of its receiver or a lambda
/// that belongs to it; either way the receiver is held weakly and locked for the call. Only methods and plain functions
/// can be compared, so only they are found by `removeListener` and refused when added twice.
///
/// A dispatch walks a copy of the persistent handlers, so one removed meanwhile still runs, and then the one-shot
/// handlers.
template <class Sender = void, class Argument = std::nullptr_t>
class EventSender : public EventSenderBase {
public:
    explicit EventSender(Sender* sender = nullptr) : EventSenderBase(sender) {}

    template <class Receiver, class Handler>
    void addListener(Receiver* receiver, Handler handler) {
        add(listenerOf(receiver, std::move(handler)));
    }

    template <class Receiver, class Handler>
    void listenOnce(Receiver* receiver, Handler handler) {
        addOnce(listenerOf(receiver, std::move(handler)));
    }

    template <class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method>
    void removeListener(const Receiver* receiver, Method method) { remove(receiver, identityOf(method)); }

    template <class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method>
    [[nodiscard]] bool hasListener(const Receiver* receiver, Method method) const {
        return has(receiver, identityOf(method));
    }

    /// The forms without a receiver, for static functions and for lambdas that capture only values.
    template <class Function>
    void addListener(Function function) {
        add(listenerOf(std::move(function)));
    }

    template <class Function>
    void listenOnce(Function function) {
        addOnce(listenerOf(std::move(function)));
    }

    template <class Function>
    void removeListener(Function* function) {
        remove(nullptr, identityOf(function));
    }

    template <class Function>
    [[nodiscard]] bool hasListener(Function* function) const {
        return has(nullptr, identityOf(function));
    }

    /// By value: a handler may free whatever the argument came from.
    void dispatch(Argument argument = {}) { send(&argument); }

private:
    template <class Receiver, class Handler>
    static void invoke(Receiver& receiver, Handler& handler, void* sender, const void* argument) {
        if constexpr (detail::Takes<Receiver, Handler>) {
            detail::call(receiver, handler);
        } else if constexpr (detail::Takes<Receiver, Handler, Sender*>) {
            detail::call(receiver, handler, static_cast<Sender*>(sender));
        } else {
            static_assert(detail::Takes<Receiver, Handler, Sender*, const Argument&>,
                          "a handler takes (), (Sender*) or (Sender*, const Argument&)");
            detail::call(receiver, handler, static_cast<Sender*>(sender), *static_cast<const Argument*>(argument));
        }
    }

    // The base locks the receiver around each call.
    template <class Receiver, class Handler>
    static Listener listenerOf(Receiver* receiver, Handler handler) {
        const Identity identity = identityOf(handler);
        return {receiver, identity,
                [receiver, handler = std::move(handler)](void* sender, const void* argument) mutable {
                    invoke(*receiver, handler, sender, argument);
                }};
    }

    template <class Function>
    static Listener listenerOf(Function function) {
        const Identity identity = identityOf(function);
        return {nullptr, identity, [function = std::move(function)](void* sender, const void* argument) mutable {
                    invoke(function, function, sender, argument);
                }};
    }
};

} // namespace pelmora
