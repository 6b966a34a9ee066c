#pragma once

#include "platform/Value.h"

namespace pelmora {

class KeyValueStore;
struct ServicesConfig;

/// The keys of the services' store. Besides these it holds one flag for each product id.
namespace saved {

constexpr const char* FIRST_LAUNCH = "firstlaunch";
constexpr const char* FIRST_LAUNCH_TIME = "firstlaunchtime";
constexpr const char* LAST_FULLSCREEN_AD_TIME = "lastFullscreenAdTime";
constexpr const char* LAST_SALE = "lastsale";
constexpr const char* PAYING_USER = "payinguser";
constexpr const char* PROMO_CACHES = "promoCaches";
constexpr const char* DEAL = "iapsaledata";
constexpr const char* PUSH_SALES = "iappushdata";
constexpr const char* NOTIFICATIONS_ENABLED = "notificationsEnabled";
constexpr const char* LAST_REWARDED_AD_TIME = "lastRewardedAdTime";
constexpr const char* PENDING_PURCHASES = "pendingPurchases";
constexpr const char* PENDING_TRANSACTIONS = "pendingTransactions"; ///< The store's ids of `pendingPurchases`.
constexpr const char* DELIVERED_TRANSACTIONS = "deliveredTransactions";
constexpr const char* REWARDED_COUNT = "rewardedCount";
constexpr const char* LAST_REWARDED_TIME = "lastRewardedTime";
constexpr const char* POLICY_ACCEPTED = "pptosAccepted";
constexpr const char* POLICY_DATE = "ppDate";
constexpr const char* POLICY_ACCEPTED_DATE = "ppAcceptedDate";
constexpr const char* DEVICE_TOKEN = "deviceToken";
constexpr const char* LEVELS_VERSION = "levelsversion";
constexpr const char* AD_STRATEGY = "fsadstrategy";
constexpr const char* RATING_COUNTER = "ratingCounter";
constexpr const char* ADS_CONSENT = "personalizedAdsConsent";

} // namespace saved

/// What the services remember between runs, apart from the game's own save.
class ServicesStore {
public:
    /// Opens "ovdata_" + the game id and seeds what it lacks.
    explicit ServicesStore(const ServicesConfig& config);

    [[nodiscard]] bool has(std::string_view key) const;
    [[nodiscard]] const Value& get(std::string_view key) const;
    [[nodiscard]] bool flag(std::string_view key) const { return get(key).asBool().value_or(false); }
    [[nodiscard]] int number(std::string_view key) const { return get(key).asInt().value_or(0); }
    [[nodiscard]] std::optional<Milliseconds> time(std::string_view key) const;
    [[nodiscard]] Value::List list(std::string_view key) const;

    void set(const std::string& key, Value value);
    void setToNow(const std::string& key);
    void remove(const std::string& key);

    /// Writes to the device. A failure is only remembered, for `retryFailedSave`.
    void saveData();
    void retryFailedSave();

    void endFirstLaunch();
    void clearSavedData();

private:
    void loadSaveData();
    void seed(const std::string& key, Value value);
    void seedBasics();

    const ServicesConfig& _config;
    KeyValueStore& _store;
    bool _isNotFlushed = false;
};

} // namespace pelmora
