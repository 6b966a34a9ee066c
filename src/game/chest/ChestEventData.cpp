/*
 * Reads the chest event's configuration, places the clock within its repeating cycle and keeps the
 * player's progress. `parse` rejects settings that the later arithmetic could not handle, so
 * `updateData` can divide by the period and `chooseLevels` by the number of level triples. The
 * time getters return what the last `updateData` stored. Keys, level records and chest records
 * live in the saved app data, which the static methods change and write directly.
 */
#include "game/chest/ChestEventData.h"

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "platform/Dates.h"
#include "platform/Platform.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

namespace pelmora {

namespace {

constexpr double SECOND = 1000;

/// A number may come as a text. What is missing, or is no number, is 0.
double numberOf(const Value& value) {
    const auto text = value.asText();
    const double number = (text ? parseReal(*text) : value.asReal()).value_or(0);
    // Infinity and NaN become 0 too, so the conversions to int that follow get a finite number.
    return std::isfinite(number) ? number : 0;
}

// Levels are taken in threes, so a pool of 4 is refused as a whole. An empty one would leave
// `chooseLevels` with a remainder by zero.
bool isUsablePool(const std::vector<int>& pool) {
    const auto exists = [](int level) { return level >= 1 && level <= AppData::LEVEL_COUNT; };
    return !pool.empty() && pool.size() % ChestEventConfig::LevelsPerEvent == 0 && std::ranges::all_of(pool, exists);
}

// Drops the started second: 5999 ms becomes 5000.
double cutToSeconds(double milliseconds) {
    return std::trunc(milliseconds / SECOND) * SECOND;
}

ChestEventSavableData& saved() {
    return *appData().chestEventData;
}

// The pointer leads into the saved vector itself, so changes through it reach the save. It is
// valid only until that vector is replaced or grows.
template <class Record>
Record* findRecord(std::vector<Record>& records, int Record::*index, int wanted) {
    const auto found = std::ranges::find(records, wanted, index);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

std::optional<ChestEventSettings> ChestEventSettings::parse(const Value& config) {
    ChestEventSettings settings;
    settings.name = config["name"].asText().value_or("");
    settings.serverTimeStamp = config["ServerTime"].asText().value_or("");
    const auto start = parseIsoDate(config["startTime"].asText().value_or(""));
    // NaN fails every comparison, so an unreadable date sends `updateData` down the branch for an
    // event that has not begun.
    settings.startTime = start ? static_cast<double>(*start) : std::numeric_limits<double>::quiet_NaN();
    settings.duration = toInt(numberOf(config["duration"]));
    settings.delay = toInt(numberOf(config["delay"]));
    settings.availableFromLevel = toInt(numberOf(config["availableFromLevel"]));
    settings.levels_delay = numberOf(config["levels_delay"]);
    settings.level_repeats = toInt(numberOf(config["level_repeats"]));
    settings.chests_delay = numberOf(config["chests_delay"]);
    if (const Value::List* pool = config["levelsId"].asList()) {
        for (const Value& level : *pool) {
            settings.levelsId.push_back(toInt(numberOf(level)));
        }
    }
    // Duration and delay together are the period of the cycle, which must be above zero for the
    // remainder in `updateData`.
    if (!isUsablePool(settings.levelsId) || settings.duration + settings.delay <= 0) {
        return std::nullopt;
    }
    return settings;
}

std::shared_ptr<ChestEventData> ChestEventData::ParseEventData(const Value& config) {
    auto settings = parse(config);
    return settings ? make<ChestEventData>(std::move(*settings)) : nullptr;
}

// Splits the time since the start into whole periods and a position within the current one. With a
// duration of 48 hours and a delay of 24, 150 hours after the start the period is 72 and the
// position 6. That is iteration 3, with 42 hours left to play, 66 until the next iteration, and 60
// for the icon, which stays 18 hours past the levels.
void ChestEventData::updateData() {
    // Whole milliseconds are exact in a double, so the boundaries fall exactly where they should.
    const double elapsed = static_cast<double>(platform().time->now()) - startTime;
    if (elapsed >= 0) {
        const double playable = duration * HOUR;
        const double period = playable + delay * HOUR;
        const double position = std::fmod(elapsed, period);
        // Subtracting the position first leaves a whole number of periods, so the division does
        // not depend on rounding.
        _currentIteration = toInt((elapsed - position) / period + 1);
        _timeForNewMs = cutToSeconds(period - position);
        _iconTimeLeft = playable + IconPeriodAvailable * HOUR - position;
        // The last moment still counts as open, with 0 left.
        _isEventValid = position <= playable;
        _timeLeftMs = _isEventValid ? cutToSeconds(playable - position) : 0;
    } else {
        _currentIteration = 0;
        _timeForNewMs = -elapsed;
        _isEventValid = false;
    }
    // Runs before the start as well, so that the levels are filled in even for iteration 0.
    chooseLevels();
}

void ChestEventData::chooseLevels() {
    constexpr int COUNT = ChestEventConfig::LevelsPerEvent;
    // Iterations 0 and 1 both take the first triple, and the pool starts over when it is used up:
    // with six levels, iteration 2 takes the second triple and iteration 3 the first again.
    const auto triple = std::max(_currentIteration - 1, 0) % (std::ssize(levelsId) / COUNT);
    const auto first = levelsId.begin() + triple * COUNT;
    _levels.assign(first, first + COUNT);
}

int ChestEventData::KeysCount() {
    return saved().goldKeysCount;
}

// The direction of the change is announced before the count is stored, so those listeners can
// still read the old one. `EventKeysChanged` follows after the write, and is sent even when the
// count is unchanged.
void ChestEventData::setKeysCount(int count) {
    if (count > KeysCount()) {
        EventIncreasingKeys.dispatch();
    } else if (count < KeysCount()) {
        EventDecreasingKeys.dispatch();
    }
    saved().goldKeysCount = count;
    appData().write();
    EventKeysChanged.dispatch();
}

void ChestEventData::SetLevelVictory(int levelScore) {
    // Without a record for the last played level nothing is stored, and no key is given.
    if (EventLevelData* level = GetLastPlayedEventLevelData()) {
        level->SetTimeForLevelVictory();
        level->currentScore = levelScore;
        // Bypasses `setKeysCount`, so none of the key events is sent.
        ++saved().goldKeysCount;
        appData().write();
    }
}

void ChestEventData::CheckIteration() const {
    // Works on the iteration found by the last `updateData`, and only moves forward: a clock set
    // back leaves the records as they are. Keys and chest records are not touched.
    if (_currentIteration > saved().lastIterationPlay) {
        saved().lastIterationPlay = _currentIteration;
        // Replaces the whole vector, so level record pointers obtained earlier are no longer
        // valid.
        saved().levelsData = ChestEventSavableDataHelper::ClearEventLevelsData();
        appData().write();
    }
}

// Matches the index stored in the record, whatever its position in the vector.
EventLevelData* ChestEventData::GetEventLevelDataByIndex(int levelIndx) {
    return findRecord(saved().levelsData, &EventLevelData::levelIndx, levelIndx);
}

EventChestData* ChestEventData::GetEventChestDataByIndex(int indx) {
    return findRecord(saved().chestsData, &EventChestData::chestIndx, indx);
}

EventLevelData* ChestEventData::GetLastPlayedEventLevelData() {
    return GetEventLevelDataByIndex(saved().lastPlayedEventLevelIndex);
}

// Takes the number of tries, 1 being the best. Everything except 1 and 2 gets the bronze score.
int ChestEventData::GetScoreByRepeats(int trysCount) {
    if (trysCount == 1) {
        return ChestEventConfig::GoldCupScore;
    }
    return trysCount == 2 ? ChestEventConfig::SilverCupScore : ChestEventConfig::BronzeCupScore;
}

bool ChestEventData::IsAllEventLevelsDone() {
    // Also true when there are no level records.
    return std::ranges::all_of(saved().levelsData, &EventLevelData::isCompleted);
}

void ChestEventData::onFoundEventRecord(const Value& record) {
    if (const auto objectId = record["objectId"].asText()) {
        saved().board1RecordId = *objectId;
        appData().write();
        updateEventRecord();
    } else {
        createNewEventRecord();
    }
}

} // namespace pelmora
