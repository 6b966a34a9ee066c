/*
 * Wraps a key-value store with typed reads, default values and the bookkeeping of the first
 * launch. Setting or removing a key does not flush; `saveData` does, and callers group several
 * changes before one flush. The constructor seeds missing keys, so later reads mostly find a
 * value, and the typed readers also cope with a missing or wrongly typed one.
 */
#include "services/core/ServicesStore.h"

#include "base/Diagnostics.h"
#include "platform/Storage.h"
#include "services/ServicesConfig.h"
#include "services/core/WallClock.h"

namespace pelmora {

namespace {

// Leaves room for levels updates between builds: version 100 starts at 1000, so a configured
// `levelsVersion` of 1001 is newer.
constexpr int LEVELS_VERSIONS_PER_BUILD = 10;

// A double holds whole milliseconds exactly up to 2^53, far beyond present dates.
Value timeValue(Milliseconds moment) {
    return static_cast<double>(moment);
}

std::optional<Milliseconds> installTime() {
    return platform().storage->data().creationTime("");
}

} // namespace

ServicesStore::ServicesStore(const ServicesConfig& config)
    : _config(config), _store(platform().storage->openStore("ovdata_" + config.gameid)) {
    loadSaveData();
}

bool ServicesStore::has(std::string_view key) const {
    return _store.has(key);
}

const Value& ServicesStore::get(std::string_view key) const {
    return _store.get(key);
}

// Unlike `number`, this tells a missing time from a stored 0.
std::optional<Milliseconds> ServicesStore::time(std::string_view key) const {
    const auto moment = get(key).asReal();
    return moment ? std::optional(toInt<Milliseconds>(*moment)) : std::nullopt;
}

Value::List ServicesStore::list(std::string_view key) const {
    const Value::List* items = get(key).asList();
    return items != nullptr ? *items : Value::List{};
}

void ServicesStore::set(const std::string& key, Value value) {
    _store.set(key, std::move(value));
}

void ServicesStore::setToNow(const std::string& key) {
    set(key, timeValue(wallclock::now()));
}

void ServicesStore::remove(const std::string& key) {
    _store.remove(key);
}

void ServicesStore::saveData() {
    // A later successful flush clears the mark again.
    _isNotFlushed = !_store.flush();
}

void ServicesStore::retryFailedSave() {
    if (_isNotFlushed) {
        saveData();
    }
    // Asks again because `saveData` has just updated the mark: this is true only if the retry
    // failed too.
    if (_isNotFlushed) {
        trace("Could not flush sSaveData on deactivate");
    }
}

void ServicesStore::endFirstLaunch() {
    set(saved::FIRST_LAUNCH, false);
    // A folder from the future was dated by another clock than the game's.
    if (const auto installed = installTime(); installed && *installed <= wallclock::now()) {
        set(saved::FIRST_LAUNCH_TIME, timeValue(*installed));
    }
    saveData();
}

// The first-launch flag is true for the rest of this run only. The next start finds the key
// present and so sets it to false. Keys not seeded here are seeded then.
void ServicesStore::clearSavedData() {
    _store.clear();
    set(saved::FIRST_LAUNCH, true);
    setToNow(saved::FIRST_LAUNCH_TIME);
    seedBasics();
    saveData();
}

void ServicesStore::loadSaveData() {
    const Value now = timeValue(wallclock::now());
    // Has to be read before the next line creates the key, or no store would ever count as fresh.
    const bool isFresh = !has(saved::FIRST_LAUNCH);
    set(saved::FIRST_LAUNCH, isFresh);
    if (isFresh) {
        set(saved::FIRST_LAUNCH_TIME, now);
        set(saved::LAST_FULLSCREEN_AD_TIME, now);
    }
    // Matters only for an older store without this key, since a fresh one has just received the
    // present time.
    seed(saved::FIRST_LAUNCH_TIME, timeValue(installTime().value_or(0)));
    seedBasics();
    seed(saved::LAST_REWARDED_AD_TIME, now);
    seed(saved::PENDING_PURCHASES, Value::List{});
    seed(saved::REWARDED_COUNT, 0);
    seed(saved::LAST_REWARDED_TIME, now);
    // The three policy keys are seeded together, with the first standing for all.
    if (!has(saved::POLICY_ACCEPTED)) {
        set(saved::POLICY_ACCEPTED, false);
        set(saved::POLICY_DATE, 0);
        set(saved::POLICY_ACCEPTED_DATE, 0);
    }
    seed(saved::DEVICE_TOKEN, nullptr);
    saveData();
}

void ServicesStore::seed(const std::string& key, Value value) {
    if (!has(key)) {
        set(key, std::move(value));
    }
}

void ServicesStore::seedBasics() {
    seed(saved::LAST_SALE, timeValue(0));
    seed(saved::PAYING_USER, false);
    seed(saved::PROMO_CACHES, Value::Record{});
    seed(saved::DEAL, nullptr);
    seed(saved::PUSH_SALES, nullptr);
    seed(saved::NOTIFICATIONS_ENABLED, _config.notifications && _config.notifications->autoregister);
    // Seeded only when missing, so a newer build does not raise a stored version here.
    seed(saved::LEVELS_VERSION, _config.version * LEVELS_VERSIONS_PER_BUILD);
}

} // namespace pelmora
