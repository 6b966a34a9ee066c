/*
 * Stores handlers in a persistent and a one-shot list and calls them on `send`. The lists sit
 * behind a shared pointer, made on the first add, so a dispatch can hold them while a handler
 * destroys the sender. Entries know their receiver only weakly: a freed one is skipped at the
 * call, and its persistent entries are swept out by the next successful `add`.
 */
#include "base/EventSender.h"

#include <algorithm>
#include <vector>

namespace pelmora {

struct EventSenderBase::Entry {
    explicit Entry(Listener added) : listener(std::move(added)) {
        if (listener.receiver != nullptr) {
            // Throws `std::bad_weak_ptr` if no shared pointer owns the receiver yet, so a receiver
            // must not add itself in its constructor.
            life = listener.receiver->shared_from_this();
        }
    }

    [[nodiscard]] bool isOrphan() const { return listener.receiver != nullptr && life.expired(); }

    [[nodiscard]] bool is(const Object* receiver, const Identity& identity) const {
        // An all-zero identity marks a lambda and matches nothing. The orphan test matters because
        // a new object may get the address of a freed receiver.
        return identity != Identity{} && listener.receiver == receiver && listener.identity == identity && !isOrphan();
    }

    void call(void* sender, const void* argument) const {
        // The lock keeps the receiver alive until the handler returns, even if the handler drops
        // the last other reference.
        const auto receiver = life.lock();
        if (receiver || listener.receiver == nullptr) {
            listener.invoke(sender, argument);
        }
    }

    Listener listener;
    std::weak_ptr<const Object> life;
};

struct EventSenderBase::Lists {
    // Copied here because the sender's own field may be gone in mid-dispatch.
    void* sender = nullptr;
    std::vector<std::shared_ptr<const Entry>> persistent;
    std::vector<std::shared_ptr<const Entry>> once;
};

EventSenderBase::~EventSenderBase() {
    destroy();
}

bool EventSenderBase::isListened() const {
    const auto isAlive = [](const auto& entry) { return !entry->isOrphan(); };
    return _lists && (std::ranges::any_of(_lists->persistent, isAlive) || std::ranges::any_of(_lists->once, isAlive));
}

void EventSenderBase::removeListeners(const Object* receiver) {
    if (_lists) {
        // A null receiver removes all persistent handlers that were added without one.
        std::erase_if(_lists->persistent, [&](const auto& entry) { return entry->listener.receiver == receiver; });
    }
}

void EventSenderBase::removeAllListeners() {
    if (_lists) {
        _lists->persistent.clear();
        _lists->once.clear();
    }
}

void EventSenderBase::freeListeners() {
    if (_lists) {
        _lists->persistent.clear();
    }
}

void EventSenderBase::destroy() {
    _isDestroyed = true;
    // Detaching the lists first means that whatever runs while entries are freed finds none. A
    // running dispatch shares them: its one-shot loop ends, and persistent handlers still to come
    // get a null sender.
    if (const auto lists = std::exchange(_lists, nullptr)) {
        *lists = {};
    }
}

EventSenderBase::Lists& EventSenderBase::lists() {
    if (!_lists) {
        _lists = std::make_shared<Lists>();
        _lists->sender = _sender;
    }
    return *_lists;
}

void EventSenderBase::add(Listener listener) {
    if (_isDestroyed || has(listener.receiver, listener.identity)) {
        return;
    }
    std::erase_if(lists().persistent, [](const auto& entry) { return entry->isOrphan(); });
    lists().persistent.push_back(std::make_shared<Entry>(std::move(listener)));
}

void EventSenderBase::addOnce(Listener listener) {
    if (!_isDestroyed) {
        // Duplicates are not refused here: a method added twice runs twice.
        lists().once.push_back(std::make_shared<Entry>(std::move(listener)));
    }
}

void EventSenderBase::remove(const Object* receiver, const Identity& identity) {
    if (_lists) {
        std::erase_if(_lists->persistent, [&](const auto& entry) { return entry->is(receiver, identity); });
    }
}

bool EventSenderBase::has(const Object* receiver, const Identity& identity) const {
    return _lists &&
           std::ranges::any_of(_lists->persistent, [&](const auto& entry) { return entry->is(receiver, identity); });
}

void EventSenderBase::send(const void* argument) {
    const auto lists = _lists;
    if (!lists) {
        return;
    }
    for (const auto& entry : std::vector(lists->persistent)) {
        entry->call(lists->sender, argument);
    }
    // By index: handlers may lengthen or empty this list.
    for (std::size_t i = 0; i < lists->once.size(); ++i) {
        // The copied pointer keeps the entry alive if its handler empties the list. A one-shot
        // handler added during the dispatch runs in this same loop.
        std::shared_ptr(lists->once[i])->call(lists->sender, argument);
    }
    lists->once.clear();
}

} // namespace pelmora
