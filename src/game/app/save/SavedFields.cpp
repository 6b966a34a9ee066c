/*
 * Gives the listed members of SavedData a key, a way out to a Value and a way back. The type of a
 * field picks the encode() and decode() overloads that its table entry calls. Decoding is
 * cautious: an unsuitable value gives false, and a list drops or zeroes just the entries that do
 * not fit. The table is reached through savedFields(), and a member without an entry does not show
 * up there.
 */
#include "game/app/save/SavedFields.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace pelmora {

namespace {

using enum SavedField::Cleared;

/// The game adds to its counts, so none may stand at the limit of an int.
constexpr int LARGEST_COUNT = 1'000'000'000;

// 2,000,000,000 comes back as 1,000,000,000. An int ends at 2,147,483,647, so a count at the bound
// still has room for another billion.
int bounded(int count) {
    return std::clamp(count, -LARGEST_COUNT, LARGEST_COUNT);
}

Value encode(const std::convertible_to<Value> auto& field) {
    return field;
}

Value encode(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value();
}

Value encode(const LevelList& list) {
    return Value::List(list.values().begin(), list.values().end());
}

Value encode(const std::vector<std::string>& texts) {
    return Value::List(texts.begin(), texts.end());
}

Value encode(const std::optional<DiamondUpload>& upload) {
    if (!upload) {
        return nullptr;
    }
    return Value::Record{{"playerId", upload->playerId}, {"count", upload->count}, {"extra", upload->extra}};
}

Value encode(const std::vector<ErrorRecord>& errors) {
    Value::List list;
    for (const ErrorRecord& error : errors) {
        list.emplace_back(
            Value::Record{{"message", error.message}, {"id", error.id}, {"name", error.name}, {"stack", error.stack}});
    }
    return list;
}

// Moves the value in, or leaves the field as it was, so a start value survives a stored value of
// another type.
template <class Field>
bool take(std::optional<Field> value, Field& field) {
    if (value) {
        field = std::move(*value);
    }
    return value.has_value();
}

bool decode(const Value& value, int& field) {
    const auto number = value.asInt();
    field = number ? bounded(*number) : field;
    return number.has_value();
}

bool decode(const Value& value, bool& field) {
    return take(value.asBool(), field);
}

bool decode(const Value& value, std::string& field) {
    return take(value.asText(), field);
}

bool decode(const Value& value, Date& field) {
    return take(value.asDate(), field);
}

// Null is a proper value here and empties the field. Only a value that is neither null nor
// readable as text is refused.
bool decode(const Value& value, std::optional<std::string>& field) {
    if (!value.isNull() && !value.asText()) {
        return false;
    }
    field = value.asText();
    return true;
}

bool decode(const Value& value, std::optional<DiamondUpload>& upload) {
    const auto playerId = value["playerId"].asText();
    const auto count = value["count"].asInt();
    const auto extra = value["extra"].asInt();
    // The three parts count together or not at all: with a count but no playerId, no upload is
    // kept. A stored null means that none is open and counts as success.
    if (!playerId || !count || !extra) {
        upload.reset();
        return value.isNull();
    }
    upload = DiamondUpload{*playerId, *count, *extra};
    return true;
}

// Missing parts become empty or 0, so a record with just a message is kept. What is no record
// gives false, and the list decoder then drops it.
bool decode(const Value& value, ErrorRecord& error) {
    error = {value["message"].asText().value_or(""), value["id"].asInt().value_or(0),
             value["name"].asText().value_or(""), value["stack"].asText().value_or("")};
    return value.asRecord() != nullptr;
}

// A consent record that has been sent stands as null in its list, so it fails this test and is
// gone after the next load.
bool decode(const Value& value, Value& record) {
    record = value;
    return value.asRecord() != nullptr;
}

bool decode(const Value& value, LevelList& field) {
    const Value::List* list = value.asList();
    if (list == nullptr) {
        return false;
    }
    field.clear();
    int levelNum = 0;
    for (const Value& entry : *list) {
        // Entries keep their place: [3, null, 2] gives level 1 a 3, level 2 a 0 and level 3 a 2.
        // After the clear above, a shorter list leaves 0 for the levels it does not reach, and
        // entries past LevelList::SIZE are ignored.
        field.setOfLevel(++levelNum, bounded(entry.asInt().value_or(0)));
    }
    return true;
}

/// Entries of another type, null among them, are dropped.
template <class Entry>
bool decode(const Value& value, std::vector<Entry>& field) {
    const Value::List* list = value.asList();
    if (list == nullptr) {
        return false;
    }
    field.clear();
    for (const Value& stored : *list) {
        if (Entry entry; decode(stored, entry)) {
            field.push_back(std::move(entry));
        }
    }
    return true;
}

// The member is a template argument, so the two lambdas capture nothing and convert to the plain
// function pointers of SavedField. A field of a new type needs an encode() and a decode() that
// accept it, or its line does not compile.
template <auto MEMBER>
constexpr SavedField field(const char* key, SavedField::Cleared cleared = Always) {
    return {key, cleared, [](const SavedData& data) { return encode(data.*MEMBER); },
            [](SavedData& data, const Value& value) { return decode(value, data.*MEMBER); }};
}

// The keys are the names in the store, and two differ from their members: those of
// unansweredUpload and offlineSessionsCount. After a change of key, what was saved under the old
// one is no longer found. Always is the default, so a field that must outlive a clear needs its
// second argument.
constexpr auto FIELDS = std::to_array<SavedField>({
    field<&SavedData::maxDoneLevel>("maxDoneLevel"),
    field<&SavedData::maxUploadedLevel>("maxUploadedLevel"),
    field<&SavedData::stars>("stars"),
    field<&SavedData::scores>("scores"),
    field<&SavedData::loses>("loses"),
    field<&SavedData::currLosesCount>("currLosesCount"),
    field<&SavedData::lastLostLevel>("lastLostLevel"),
    field<&SavedData::diamondCount>("diamondCount"),
    field<&SavedData::extraDiamondCount>("extraDiamondCount"),
    field<&SavedData::unansweredUpload>("unansweredDiamondUpload"),
    field<&SavedData::bomb1Count>("bomb1Count"),
    field<&SavedData::bomb2Count>("bomb2Count"),
    field<&SavedData::bomb3Count>("bomb3Count"),
    field<&SavedData::prebooster1Count>("prebooster1Count"),
    field<&SavedData::prebooster2Count>("prebooster2Count"),
    field<&SavedData::wasAnyPurchase>("wasAnyPurchase"),
    // A cleared progress keeps them: the store may yet hand over a purchase that was credited before.
    field<&SavedData::creditedTransactions>("creditedTransactions", Never),
    field<&SavedData::smartDailyBonusIndex>("smartDailyBonusIndex"),
    field<&SavedData::lastSmartDailyBonusDate>("lastSmartDailyBonusDate"),
    field<&SavedData::adsCount>("adsCount"),
    field<&SavedData::offlineSessionsCount>("sessionsCount"),
    field<&SavedData::hintTime>("hintTime"),
    field<&SavedData::currLanguage>("currLanguage"),
    field<&SavedData::languageUpdated>("languageUpdated"),
    field<&SavedData::needShowStory>("needShowStory"),
    field<&SavedData::sawDiamondTip>("sawDiamondTip"),
    field<&SavedData::wasPreboosterTipShown>("wasPreboosterTipShown"),
    field<&SavedData::canShowFbDialog>("canShowFbDialog"),
    field<&SavedData::fbCounter>("fbCounter"),
    field<&SavedData::playerId>("playerId", WithAllData),
    field<&SavedData::deviceId>("deviceId", WithAllData),
    field<&SavedData::personId>("personId", WithAllData),
    field<&SavedData::appleUserId>("appleUserId"),
    field<&SavedData::facebookUserId>("facebookUserId"),
    field<&SavedData::isFacebookConnected>("isFacebookConnected"),
    field<&SavedData::wasFBConnected>("wasFBConnected"),
    field<&SavedData::wasFbLoaded>("wasFbLoaded"),
    field<&SavedData::friendsBehindYouIds>("friendsBehindYouIds"),
    field<&SavedData::invitedFriendsIds>("invitedFriendsIds"),
    field<&SavedData::deviceToken>("deviceToken"),
    field<&SavedData::isProperDeviceName>("isProperDeviceName", WithAllData),
    field<&SavedData::installDateTime>("installDateTime", Never),
    field<&SavedData::PRIVACY_wasCheckedForGDPRRegion>("PRIVACY_wasCheckedForGDPRRegion", WithAllData),
    field<&SavedData::PRIVACY_isUserInsideGDPRRegion>("PRIVACY_isUserInsideGDPRRegion", WithAllData),
    field<&SavedData::isPlayerAllowingErrorDataCollecting>("isPlayerAllowingErrorDataCollecting", WithAllData),
    field<&SavedData::hasPlayerDecidedConcerningErrorDataCollecting>("hasPlayerDecidedConcerningErrorDataCollecting",
                                                                     WithAllData),
    field<&SavedData::localErrorsVector>("localErrorsVector"),
    field<&SavedData::consentDataRecordedOffline>("consentDataRecordedOffline"),
    field<&SavedData::editorColorCount>("editorColorCount"),
    field<&SavedData::editorLevelNum>("editorLevelNum"),
    field<&SavedData::editorLevelTime>("editorLevelTime"),
    field<&SavedData::editorLevelMoves>("editorLevelMoves"),
    field<&SavedData::editorLevelScore>("editorLevelScore"),
    field<&SavedData::isPrivateLevels>("isPrivateLevels"),
});

} // namespace

std::span<const SavedField> savedFields() {
    return FIELDS;
}

// The 64-bit start value makes the whole sum 64 bits wide: 2400 levels at 1,000,000,000 come to
// 2,400,000,000,000, far past an int.
std::int64_t LevelList::total() const {
    return std::accumulate(_values.begin(), _values.end(), std::int64_t{0});
}

} // namespace pelmora
