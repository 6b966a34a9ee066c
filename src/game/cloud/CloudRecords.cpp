/*
 * Turns the cloud's records into the game's own structs and bounds the numbers in them. The small
 * readers give an empty text, 0 or false for a field they cannot read, so a half-filled record
 * still makes a complete struct. Level numbers are checked against the game's range here, which
 * spares the users of the structs that check.
 */
#include "game/cloud/CloudRecords.h"

#include "game/app/save/SavedData.h"

#include <algorithm>

namespace pelmora {

namespace {

std::string textOf(const Value& value) {
    return value.asText().value_or("");
}

int numberOf(const Value& value) {
    return value.asInt().value_or(0);
}

bool flagOf(const Value& value) {
    return value.asBool().value_or(false);
}

} // namespace

// The diamonds stay optional, unlike the other numbers, because CloudManager::onDiamondsReceived()
// treats a missing count differently from 0.
CloudPlayer CloudPlayer::from(const Value& record) {
    return {.objectId = textOf(record["objectId"]),
            .createdAt = textOf(record["createdAt"]),
            .appleUID = textOf(record["appleUID"]),
            .diamonds = record["diamonds"].asInt(),
            .maxDoneLevel = std::clamp(numberOf(record["maxDoneLevel"]), 0, SavedData::LEVEL_COUNT),
            .version = numberOf(record["version"]),
            .sessionsCount = numberOf(record["sessionsCount"]),
            .extraB = {numberOf(record["extraB1"]), numberOf(record["extraB2"]), numberOf(record["extraB3"])},
            .extraPLBoo = {numberOf(record["extraPLBoo1"]), numberOf(record["extraPLBoo2"])},
            .isPaid = flagOf(record["isPaid"]),
            .iOS = flagOf(record["iOS"]),
            .android = flagOf(record["android"]),
            .fbReward = flagOf(record["fbReward"])};
}

CloudDevice CloudDevice::from(const Value& record) {
    return {textOf(record["objectId"]), textOf(record["playerId"]["objectId"])};
}

std::optional<LevelScore> LevelScore::from(const Value& record) {
    // A missing number becomes -1 and fails the range test; read as 0, it would credit the score
    // to the first level.
    const int num = record["num"].asInt().value_or(-1);
    if (num < 0 || num >= SavedData::LEVEL_COUNT) {
        return std::nullopt;
    }
    return LevelScore{textOf(record["objectId"]), num, numberOf(record["score"]), textOf(record["playerId"]["fbId"])};
}

int addToStock(int stock, int change) {
    // Far enough below the limit of an int for the game's own gains on top.
    constexpr double LARGEST_STOCK = 1e9;
    // The sum is made as a double because two large ints could overflow. A stock of 5 with a
    // change of -8 gives 0, and 900,000,000 with 200,000,000 gives 1,000,000,000.
    return toInt(std::clamp(static_cast<double>(stock) + change, 0.0, LARGEST_STOCK));
}

} // namespace pelmora
