/*
 * Records what the game asks of the notification services instead of passing it to a system. Local
 * and Push are two faces of one recorder: both derive from Permitted and work on the same
 * key-value store, so a permission given through one holds for the other. Changes go into the
 * store at once and reach the disk through saveSoon(). Answers to requests are sent with later(),
 * after the caller has returned.
 */
#include "standins/NotificationRecorder.h"

#include "platform/Platform.h"
#include "platform/Storage.h"

#include <algorithm>
#include <utility>

namespace pelmora {

namespace {

constexpr const char* ALLOWED_KEY = "isAllowed";
constexpr const char* TOKEN_KEY = "token";
constexpr const char* SCHEDULE_KEY = "scheduled";

} // namespace

/// Local and push notifications share one permission, as they do on a phone.
template <class Service>
class NotificationRecorder::Permitted : public Service {
public:
    explicit Permitted(NotificationRecorder& recorder) : _recorder(recorder) {}

    // No stored answer means that the player was not asked yet; a stored false means denied.
    [[nodiscard]] Permission permission() const override {
        const auto isAllowed = _recorder._store.get(ALLOWED_KEY).asBool();
        return !isAllowed ? Permission::NotDetermined : *isAllowed ? Permission::Authorized : Permission::Denied;
    }

    void requestPermission() override {
        _recorder.later([this] {
            // The answer is settled anew at each request, so one made after the fault is switched
            // off turns a denial into a grant.
            _recorder._store.set(ALLOWED_KEY, !_recorder.faults.deniesPermission);
            _recorder.saveSoon();
            // The event is a member of the template parameter's class, so it is found only through
            // this->. Listeners of the other service are not told, but its permission() gives the
            // new answer.
            this->permissionChangedEvent.dispatch(permission());
        });
    }

protected:
    NotificationRecorder& _recorder;
};

class NotificationRecorder::Local : public Permitted<LocalNotifications> {
public:
    using Permitted::Permitted;

    void setUp(const NotificationChannel& /*channel*/) override {}
    void registerDevice() override {}

    // Entries are keyed by the id as text, so scheduling an id again replaces the earlier
    // notification.
    void schedule(const LocalNotification& notification) override {
        Value::Record all = entries();
        all[std::to_string(notification.id)] = Value::Record{
            {"time", Date{notification.time}}, {"title", notification.title}, {"message", notification.message}};
        setEntries(std::move(all));
    }

    // An id that is not scheduled leaves the entries as they were.
    void cancel(int id) override {
        Value::Record all = entries();
        all.erase(std::to_string(id));
        setEntries(std::move(all));
    }

    void cancelAll() override { setEntries({}); }

    // Returns a copy, so a change counts only once setEntries() has put it back. A missing or
    // malformed schedule reads as empty.
    [[nodiscard]] Value::Record entries() const {
        const Value::Record* all = _recorder._store.get(SCHEDULE_KEY).asRecord();
        return all != nullptr ? *all : Value::Record{};
    }

private:
    void setEntries(Value::Record all) {
        _recorder._store.set(SCHEDULE_KEY, std::move(all));
        _recorder.saveSoon();
    }
};

class NotificationRecorder::Push : public Permitted<PushNotifications> {
public:
    using Permitted::Permitted;

    [[nodiscard]] bool supportsKind(const std::string& /*kind*/) const override { return true; }
    void setUp(const PushOptions& /*options*/) override {}

    void registerDevice() override {
        _recorder.later([this] {
            if (_recorder.faults.failsRegistration) {
                registrationFailedEvent.dispatch("the recorder was told to fail");
                return;
            }
            // The token is made once and kept, so later registrations and later runs report the
            // same one.
            if (!_recorder._store.get(TOKEN_KEY).asText()) {
                _recorder._store.set(TOKEN_KEY, "test-token-" + makeId());
                _recorder.saveSoon();
            }
            // The text is sure to be there, as the step above has just stored it if it was
            // missing.
            tokenEvent.dispatch(*_recorder._store.get(TOKEN_KEY).asText());
        });
    }
};

// Local and Push merely keep the reference to the recorder here, so they can be given it before it
// is fully built.
NotificationRecorder::NotificationRecorder()
    : _store(platform().storage->openStore("notifications")),
      _local(std::make_unique<Local>(*this)),
      _push(std::make_unique<Push>(*this)) {}

// Defined here, where Local and Push are complete types, because the unique_ptr members must be
// able to delete them.
NotificationRecorder::~NotificationRecorder() = default;

LocalNotifications& NotificationRecorder::local() {
    return *_local;
}

PushNotifications& NotificationRecorder::push() {
    return *_push;
}

std::vector<LocalNotification> NotificationRecorder::scheduled() const {
    std::vector<LocalNotification> notifications;
    for (const auto& [id, entry] : _local->entries()) {
        notifications.push_back({parseInt(id), entry["time"].asDate().value_or(Date{}).time,
                                 entry["title"].asText().value_or(""), entry["message"].asText().value_or("")});
    }
    // Ids are stored as text, and as text 10 comes before 2, so they are sorted again as numbers.
    std::ranges::sort(notifications, {}, &LocalNotification::id);
    return notifications;
}

void NotificationRecorder::saveSoon() {
    // The first change finds the flag down and plans the write; those that follow before it find
    // the flag up and are covered by the same write.
    if (!std::exchange(_isSavePending, true)) {
        later([this] {
            // Lowered before saving, so a change from here on plans a write of its own.
            _isSavePending = false;
            save(_store);
        });
    }
}

} // namespace pelmora
