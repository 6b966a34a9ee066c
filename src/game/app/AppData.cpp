/*
 * Keeps the player's saved state in memory, mirrors it in a key-value store and answers questions
 * about levels from the loaded lists. The fields named by `savedFields()` live in this object and
 * reach the store through `write()`, while the keys described by `OwnKey` live in the store alone.
 * `initialize()` comes first and either reads an earlier run's store or fills a new one. Flushes
 * go through `tryFlush()`, which keeps `notFlushed` in step with the last result.
 */
#include "game/app/AppData.h"

#include "game/app/GamePlayConfig.h"
#include "game/app/Main.h"
#include "game/app/Stars.h"
#include "game/app/save/SavedFields.h"
#include "game/chest/ChestEventSavableData.h"
#include "game/cloud/ParseDB.h"
#include "game/devtools/EditingLevelData.h"
#include "game/ui/Language.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "services/OVPurchases.h"

#include <fmt/format.h>

#include <algorithm>

namespace pelmora {

namespace {

constexpr const char* CHEST_KEY = "xmasGiftEventData";

// The numbers by which a report names the place whose flush failed.
constexpr int MAIN_PLACE = 1;
constexpr int RETRY_PLACE = 7;

/// A key that is read and written on its own, not through a field.
struct OwnKey {
    const char* name;
    bool isFlag;
    // The number reported when the flush after setting this key fails.
    int place;

    [[nodiscard]] bool takes(const Value& value) const {
        return isFlag ? value.asBool().has_value() : value.asReal().has_value();
    }
};

constexpr OwnKey PUSH_NOT_SHOWN{"lastPushNotShown", false, MAIN_PLACE};
constexpr OwnKey VERSION_SKIPPED{"lastUpdateVersionSkipped", false, MAIN_PLACE};
constexpr OwnKey SALE_SHOWN{"lastSaleShown", false, 4};
constexpr OwnKey SOUND_MUTED{"sndMuted", true, 5};
constexpr OwnKey MUSIC_MUTED{"musMuted", true, 6};

// Replaces a missing or wrongly typed value by 0 or false before reading it, so the getters may
// dereference the optional without a check. The replacement is not flushed here; it waits for the
// next flush.
const Value& valueOf(KeyValueStore& store, const OwnKey& key) {
    if (!key.takes(store.get(key.name))) {
        store.set(key.name, key.isFlag ? Value(false) : Value(0));
    }
    return store.get(key.name);
}

void reportFailedFlush(int place) {
    ParseDB::instance().saveErrorData(Main::VERSION,
                                      fmt::format("Error...Could not write SharedObject to disk #{}", place));
}

// The member pointer lets one search serve both `num` and `id`. With levels 1 to 3 in the list, a
// request for 9 gives level 1. The fallback for an empty list is static, because the caller
// receives a reference.
const LevelData& findLevel(const std::vector<LevelData>& levels, int LevelData::*field, int value) {
    static const LevelData none;
    if (levels.empty()) {
        return none;
    }
    const auto found = std::ranges::find(levels, value, field);
    return found == levels.end() ? levels.front() : *found;
}

} // namespace

AppData::AppData()
    : chestEventData(std::make_shared<ChestEventSavableData>()),
      _sharedObject(platform().storage->openStore(STORE_NAME)) {}

bool AppData::wasPlay() const {
    return _sharedObject.has("wasPlay");
}

void AppData::initialize() {
    if (wasPlay()) {
        _sharedObject.set("shouldShowUpdateWord", true);
        read();
    } else {
        _sharedObject.set("wasPlay", true);
        clear();
    }
}

void AppData::read() {
    bool isDirty = _sharedObject.get(CHEST_KEY).isNull();
    *chestEventData = ChestEventSavableDataHelper::Parse(_sharedObject.get(CHEST_KEY));
    for (const SavedField& field : savedFields()) {
        // `|=` does not short-circuit, so the remaining fields are still read after one has
        // refused its value.
        isDirty |= !field.set(*this, _sharedObject.get(field.key));
    }
    if (!Language::isLanguage(currLanguage)) {
        currLanguage = Language::eng_lang;
    }
    if (isDirty) {
        flush(MAIN_PLACE);
    }
}

// Copies everything into the store before flushing, so one call costs one flush however many
// fields have changed.
void AppData::write() {
    for (const SavedField& field : savedFields()) {
        _sharedObject.set(field.key, field.get(*this));
    }
    _sharedObject.set(CHEST_KEY, chestEventData->toValue());
    flush(MAIN_PLACE);
}

void AppData::clear(bool allData) {
    // The push moment and the two mute switches are not reset here, even by a full clear. The keys
    // are set directly, not through their setters, which would flush each time.
    if (allData) {
        *chestEventData = ChestEventSavableDataHelper::DefineDefaultData();
        _sharedObject.set(CHEST_KEY, chestEventData->toValue());
        _sharedObject.set(SALE_SHOWN.name, 0);
        _sharedObject.set(VERSION_SKIPPED.name, 0);
    }
    SavedData start;
    start.currLanguage = Language::getDeviceLanguage();
    for (const SavedField& field : savedFields()) {
        using enum SavedField::Cleared;
        // With `allData` false, only the fields marked `Always` pass. The start value goes into
        // both the object and the store, so the two agree without a call to `write()`.
        if (field.cleared == Always || (field.cleared == WithAllData && allData)) {
            const Value value = field.get(start);
            field.set(*this, value);
            _sharedObject.set(field.key, value);
        }
    }
    _sharedObject.set("localErrorsVector", nullptr);
    _sharedObject.set("consentDataRecordedOffline", nullptr);
    _sharedObject.set("completedLockLevels", Value::List{});
    _sharedObject.set("awards", Value::List{});
    // Sent once the object and the store both hold the start values.
    dataAreCleared.dispatch();
    flush(MAIN_PLACE);
}

void AppData::onDeactivate() {
    // Does nothing when the last flush succeeded. A retry that fails is reported even if the first
    // failure already was.
    if (notFlushed && !tryFlush()) {
        reportFailedFlush(RETRY_PLACE);
    }
}

// Reports only the first failure of a row: for fail, fail, success, fail, the first and the fourth
// are reported. The old flag must be read before `tryFlush()` overwrites it.
void AppData::flush(int place) {
    const bool wasReported = notFlushed;
    if (!tryFlush() && !wasReported) {
        reportFailedFlush(place);
    }
}

bool AppData::tryFlush() {
    const bool isSaved = _sharedObject.flush();
    // The exchange has to stand on the left of `&&`, or a failed flush would skip it and leave the
    // flag unset. It returns the old flag, so purchases are confirmed only when a flush succeeds
    // after a failed one, not on every ordinary save.
    if (std::exchange(notFlushed, !isSaved) && isSaved) {
        OVPurchases::confirmCredited();
    }
    return isSaved;
}

void AppData::store(const char* key, Value value, int place) {
    _sharedObject.set(key, std::move(value));
    flush(place);
}

Milliseconds AppData::nextPushNotShown() {
    return toInt<Milliseconds>(*valueOf(_sharedObject, PUSH_NOT_SHOWN).asReal());
}

void AppData::setNextPushNotShown(Milliseconds moment) {
    store(PUSH_NOT_SHOWN.name, moment, PUSH_NOT_SHOWN.place);
}

int AppData::lastUpdateVersionSkipped() {
    return toInt(*valueOf(_sharedObject, VERSION_SKIPPED).asReal());
}

void AppData::setLastUpdateVersionSkipped(int version) {
    store(VERSION_SKIPPED.name, version, VERSION_SKIPPED.place);
}

Milliseconds AppData::lastSaleShown() {
    return toInt<Milliseconds>(*valueOf(_sharedObject, SALE_SHOWN).asReal());
}

void AppData::setLastSaleShown(Milliseconds moment) {
    store(SALE_SHOWN.name, moment, SALE_SHOWN.place);
}

bool AppData::sndMuted() {
    return *valueOf(_sharedObject, SOUND_MUTED).asBool();
}

void AppData::setSndMuted(bool isMuted) {
    store(SOUND_MUTED.name, isMuted, SOUND_MUTED.place);
}

bool AppData::musMuted() {
    return *valueOf(_sharedObject, MUSIC_MUTED).asBool();
}

void AppData::setMusMuted(bool isMuted) {
    store(MUSIC_MUTED.name, isMuted, MUSIC_MUTED.place);
}

const Value::Record& AppData::storedValues() const {
    return _sharedObject.data();
}

void AppData::setSavedField(const std::string& key, const Value& value) {
    static constexpr std::array ownKeys{PUSH_NOT_SHOWN, VERSION_SKIPPED, SALE_SHOWN, SOUND_MUTED, MUSIC_MUTED};
    // Throws before `write()` is reached, so a refused value is not written out.
    const auto require = [&](bool isTaken) {
        if (!isTaken) {
            throw std::invalid_argument(fmt::format("{} is of the wrong type for \"{}\"", toJson(value), key));
        }
    };
    const auto fields = savedFields();
    if (const auto field = std::ranges::find(fields, key, &SavedField::key); field != fields.end()) {
        require(field->set(*this, value));
    } else if (const auto own = std::ranges::find(ownKeys, key, &OwnKey::name); own != ownKeys.end()) {
        require(own->takes(value));
        // An own key has no field in the object, so it goes straight into the store. The other
        // branches change the object and rely on the `write()` at the end.
        _sharedObject.set(key, value);
    } else if (key == CHEST_KEY) {
        require(value.asRecord() != nullptr);
        *chestEventData = ChestEventSavableDataHelper::Parse(value);
    } else {
        throw std::invalid_argument(fmt::format("no saved field has the key \"{}\"", key));
    }
    write();
}

const LevelData& AppData::getLevelDataByNum(int num) const {
    return findLevel(arePlayableLevel ? playableLevelsData : levelsData, &LevelData::num, num);
}

const LevelData& AppData::getCurrentLevelDataByNum() const {
    return getLevelDataByNum(levelNum);
}

// Searches the developer list whatever `arePlayableLevel` says, unlike the lookups by number.
const LevelData& AppData::getCurrentLevelDataByID() const {
    return findLevel(levelsData, &LevelData::id, levelID);
}

const std::vector<std::vector<int>>& AppData::getTileMatrixByNum() const {
    return getCurrentLevelDataByNum().tileMatrix;
}

int AppData::getVersionByNum(int num) const {
    return getLevelDataByNum(num).version;
}

// While a level is being edited, `num` is ignored and the edited level answers for every number.
int AppData::getTimeByNumInSec(int num) const {
    return editingLevelData ? editingLevelData->time : getLevelDataByNum(num).time;
}

int AppData::getMoveByNum(int num) const {
    return editingLevelData ? editingLevelData->moves : getLevelDataByNum(num).moves;
}

int AppData::getScoreByNum(int num) const {
    const int base = editingLevelData ? editingLevelData->levelScore : getLevelDataByNum(num).score;
    // The level data holds a base score; the factor turns it into the score that three stars need,
    // cut to a whole number by `toInt`.
    return toInt(GamePlayConfig::THREE_STAR_INDEX_VAL * base);
}

void AppData::setStarsByScore(int index, int score) {
    // `rateStars()` checks the range too, but testing it here spares a write when the index is out
    // of range.
    if (index >= 0 && index < LEVEL_COUNT) {
        rateStars(index, score);
        write();
    }
}

void AppData::rateStars(int index, int score) {
    if (index < 0 || index >= LEVEL_COUNT) {
        return;
    }
    const int num = index + 1;
    // Stars never go down: a level with 3 stars keeps them when a replay earns 1. `index` counts
    // from 0 and levels from 1, so index 0 rates level 1.
    stars.setOfLevel(num, std::max(stars.ofLevel(num), starsFor(score, getScoreByNum(num))));
}

} // namespace pelmora
