/*
 * Works out the waits and icon states of event levels and chests, and converts their saved
 * progress to and from the stored form. One field visitor for each record type serves both reading
 * and writing, so the two directions share their keys. Waits come from a stored time, the device
 * clock and the delays of the current event. Parsing starts from a record's start values and then
 * tops up the lists, so a fresh record is simply the parse of an empty value.
 */
#include "game/chest/ChestEventSavableData.h"

#include "base/Diagnostics.h"
#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/chest/ChestEventData.h"
#include "game/chest/ChestEventManager.h"
#include "platform/Dates.h"
#include "platform/Platform.h"
#include "platform/Time.h"

#include <algorithm>

namespace pelmora {

namespace {

// Negative, so that it can't be mistaken for a wait, which remainingWait keeps at 0 or more.
constexpr double NO_EVENT = -1;

std::string nowText() {
    return formatIsoLocal(platform().time->now());
}

bool isNever(const std::string& timeText) {
    return timeText.empty() || timeText == "0";
}

/// What remains of a wait. Nothing when its beginning cannot be read or lies ahead of the device's clock.
std::optional<double> remainingWait(const std::string& since, double hours) {
    // Tested before parsing, so that something never used is ready at once and doesn't count as an
    // unreadable time.
    if (isNever(since)) {
        return 0;
    }
    const Milliseconds now = platform().time->now();
    const auto moment = parseIsoDate(since);
    if (!moment || *moment > now) {
        return std::nullopt;
    }
    // With a delay of 2 hours and a beginning 30 minutes ago, 1.5 hours remain; from 2 hours on
    // the result stays 0.
    return std::max(0.0, hours * ChestEventData::HOUR - static_cast<double>(now - *moment));
}

// Each of these names a record's stored fields once, for reading and for writing.

void forEachField(EventLevelData& level, const auto& visit) {
    // The keys are the stored format. Under a renamed key old values are no longer found, and the
    // field keeps its start value.
    visit("lastPlayTime", level.lastPlayTime);
    visit("playCount", level.playCount);
    visit("levelIndx", level.levelIndx);
    visit("isCompleted", level.isCompleted);
    visit("currentScore", level.currentScore);
}

void forEachField(EventChestData& chest, const auto& visit) {
    visit("lastOpenTime", chest.lastOpenTime);
    visit("chestIndx", chest.chestIndx);
}

void forEachField(ChestEventSavableData& data, const auto& visit) {
    visit("wasEventAutoOpened", data.wasEventAutoOpened);
    visit("isTipsShowed", data.isTipsShowed);
    visit("board1RecordId", data.board1RecordId);
    visit("lastPlayedEventLevelIndex", data.lastPlayedEventLevelIndex);
    visit("goldKeysCount", data.goldKeysCount);
    visit("totalUserScore", data.totalUserScore);
    visit("lastIterationPlay", data.lastIterationPlay);
    visit("cloudEventId", data.cloudEventId);
    visit("eventPlayerName", data.eventPlayerName);
}

void readFields(auto& record, const Value& stored) {
    forEachField(record, [&stored](const char* key, auto& field) {
        // The field's present value is the default, so a missing or mistyped entry leaves it as it
        // was.
        field = ChestEventSavableDataHelper::safeSetShared(stored[key], field);
    });
}

// Takes a copy, because forEachField wants a record it may change while toValue has only a const
// one.
Value::Record writeFields(auto record) {
    Value::Record stored;
    forEachField(record, [&stored](const char* key, const auto& field) { stored[key] = field; });
    return stored;
}

/// The stored records, and a fresh one for each index below `count` that they lack.
template <class Record>
std::vector<Record> readList(const Value& stored, int Record::*index, int count) {
    std::vector<Record> records;
    if (const Value::List* entries = stored.asList()) {
        for (const Value& entry : *entries) {
            Record record;
            // The position serves as the index only if the entry stores none; otherwise readFields
            // overwrites it.
            record.*index = static_cast<int>(records.size());
            readFields(record, entry);
            records.push_back(std::move(record));
        }
    }
    // Missing records go to the end: stored indexes 0 and 2 with a count of 3 give the order 0, 2,
    // 1. Find a record by its index field, not by its position.
    for (int wanted = 0; wanted < count; ++wanted) {
        if (std::ranges::find(records, wanted, index) == records.end()) {
            records.emplace_back().*index = wanted;
        }
    }
    return records;
}

Value::List writeList(const auto& records) {
    Value::List stored;
    for (const auto& record : records) {
        stored.emplace_back(writeFields(record));
    }
    return stored;
}

} // namespace

IconStates EventLevelData::GetLevelIconState(int levelIndex) {
    const auto event = currentChestEvent();
    if (!event) {
        return IconStates::Disable;
    }
    event->updateData();
    const EventLevelData* level = ChestEventData::GetEventLevelDataByIndex(levelIndex);
    if (level == nullptr || !event->IsEventValid()) {
        return IconStates::Disable;
    }
    // Tested before tries and waits, so a won level shows Done even when its tries are used up or
    // its delay still runs.
    if (level->isCompleted) {
        return IconStates::Done;
    }
    const double wait = level->GetTimeForStartLevel();
    // A wait that outlasts the event closes the level: with 2 hours to wait and 1 hour left, a
    // timer would promise a try that can't come.
    if (!level->IsHaveAnotherTry() || wait > event->TimeLeftMs()) {
        return IconStates::Disable;
    }
    return wait > 0 ? IconStates::DisableAndTimer : IconStates::Active;
}

bool EventLevelData::IsHaveAnotherTry() const {
    const auto event = currentChestEvent();
    return event && playCount < event->level_repeats;
}

double EventLevelData::GetTimeForStartLevel() const {
    const auto event = currentChestEvent();
    return event ? remainingWait(lastPlayTime, event->levels_delay).value_or(0) : NO_EVENT;
}

void EventLevelData::SetLevelStartTime() {
    lastPlayTime = nowText();
    // The try is counted when it starts, so one that is broken off is used up too.
    ++playCount;
    appData().write();
}

void EventLevelData::SetTimeForLevelFailure() {
    isCompleted = false;
    lastPlayTime = nowText();
    appData().write();
}

void EventLevelData::SetTimeForLevelVictory() {
    isCompleted = true;
    lastPlayTime = nowText();
}

double EventChestData::GetTimeForOpenChest() const {
    const auto event = currentChestEvent();
    if (!event) {
        trace("_currentEvent == null; how ???");
        return NO_EVENT;
    }
    const auto wait = remainingWait(lastOpenTime, event->chests_delay);
    if (!wait) {
        trace("Time cheating");
    }
    return wait.value_or(0);
}

void EventChestData::SetOpenTime() {
    lastOpenTime = nowText();
    appData().write();
}

int ChestEventSavableData::GetOneEventScore() const {
    int score = 0;
    for (const EventLevelData& level : levelsData) {
        score += level.currentScore;
    }
    return score;
}

Value ChestEventSavableData::toValue() const {
    Value::Record stored = writeFields(*this);
    stored["levelsData"] = writeList(levelsData);
    stored["chestsData"] = writeList(chestsData);
    // Added by hand because the field visitor leaves it out; for the same reason Parse doesn't
    // read it back.
    stored["isEventLevelLaunched"] = isEventLevelLaunched;
    return stored;
}

ChestEventSavableData ChestEventSavableDataHelper::DefineDefaultData() {
    // An empty value leaves the fields at their start values, and readList then makes the records
    // with indexes 0 to 2.
    return Parse({});
}

ChestEventSavableData ChestEventSavableDataHelper::Parse(const Value& shared) {
    ChestEventSavableData data;
    readFields(data, shared);
    data.levelsData = readList(shared["levelsData"], &EventLevelData::levelIndx, EventLevelsCount);
    data.chestsData = readList(shared["chestsData"], &EventChestData::chestIndx, EventChestsCount);
    return data;
}

std::vector<EventLevelData> ChestEventSavableDataHelper::ClearEventLevelsData() {
    return DefineDefaultData().levelsData;
}

std::vector<EventChestData> ChestEventSavableDataHelper::ClearEventChestsData() {
    return DefineDefaultData().chestsData;
}

} // namespace pelmora
