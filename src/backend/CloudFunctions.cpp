#include "backend/CloudFunctions.h"

#include "backend/CloudStore.h"

#include <algorithm>

namespace pelmora {

namespace {

std::string textOf(const Value& value) {
    return value.asText().value_or("");
}

/// Only the named fields, of each record.
Value::List pick(const Value::List& records, std::initializer_list<const char*> fields) {
    Value::List picked;
    for (const Value& record : records) {
        Value::Record part;
        for (const char* field : fields) {
            if (!record[field].isNull()) {
                part[field] = record[field];
            }
        }
        picked.emplace_back(std::move(part));
    }
    return picked;
}

Value::List devicesWhere(CloudStore& store, const Value::Record& where) {
    return pick(store.find("Device", where), {"objectId", "playerId"});
}

/// Connected Players come first, then the older ones: every device that asks then joins the same one.
Value::List playersWith(CloudStore& store, const char* field, Value::List ids) {
    std::erase_if(ids, [](const Value& id) { return textOf(id).empty(); });
    Value::List players = store.find("Player", {{field, Value::Record{{"$in", ids}}}});
    std::ranges::stable_partition(players, [](const Value& player) { return player["fbActive"] == Value(true); });
    return players;
}

/// The game reads how many there are and their Players. Their ids would let any client re-point the Devices.
Value::List devicesLinkedTo(CloudStore& store, const char* field, const Value& id) {
    Value::List devices;
    for (const Value& player : playersWith(store, field, Value::List(1, id))) {
        const Value owner = CloudStore::pointerTo("Player", textOf(player["objectId"]));
        std::ranges::move(pick(store.find("Device", {{"playerId", owner}}), {"playerId"}), std::back_inserter(devices));
    }
    return devices;
}

/// The Player's Devices go to its successor, or go with it when there is none.
void removePlayer(CloudStore& store, const std::string& playerId, const std::string& newId) {
    if (!store.remove("Player", playerId)) {
        return;
    }
    const bool hasSuccessor = !store.find("Player", {{"objectId", newId}}).empty();
    for (const Value& device : devicesWhere(store, {{"playerId", CloudStore::pointerTo("Player", playerId)}})) {
        if (hasSuccessor) {
            store.update("Device", textOf(device["objectId"]), {{"playerId", CloudStore::pointerTo("Player", newId)}});
        } else {
            store.remove("Device", textOf(device["objectId"]));
        }
    }
}

} // namespace

Value runCloudFunction(CloudStore& store, const std::string& name, const Value& arguments) {
    if (name == "isDeviceIFAinDB") {
        const std::string uniqueId = textOf(arguments["uniqueId"]);
        Value::List devices = uniqueId.empty() ? Value::List{} : devicesWhere(store, {{"uniqueId", uniqueId}});
        std::ranges::reverse(devices); // The newest knows best.
        return devices;
    }
    if (name == "getDeviceCountLinkedToFb") {
        return devicesLinkedTo(store, "fbId", arguments["fbId"]);
    }
    if (name == "getDeviceCountLinkedToAppleUserId") {
        return devicesLinkedTo(store, "appleUID", arguments["userId"]);
    }
    if (name == "findPlayersByFbIds") {
        const Value::List* ids = arguments["fbIds"].asList();
        return pick(playersWith(store, "fbId", ids != nullptr ? *ids : Value::List{}),
                    {"objectId", "fbId", "maxDoneLevel", "name", "isYou", "score"});
    }
    if (name == "removePlayer") {
        removePlayer(store, textOf(arguments["playerId"]), textOf(arguments["newId"]));
        return true;
    }
    if (name == "removeDevice") {
        store.remove("Device", textOf(arguments["deviceId"]));
        return true;
    }
    if (name == "isGDPR") {
        return true; // Where the player is cannot be known here, so everybody gets the stricter rules.
    }
    throw CloudError(CloudError::BadFunction, "Invalid function: \"" + name + "\"");
}

} // namespace pelmora
