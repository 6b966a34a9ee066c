/*
 * Answers web requests in the manner of a Parse server, out of _store. answer asks for an
 * application id and turns exceptions into status codes, and route chooses the work by method and
 * endpoint. A GET reads the configuration or runs a query; the rest runs inside one database
 * transaction, as a batch, a cloud function or a single write. Refusals travel as CloudError: a
 * batch catches them entry by entry, and otherwise they end in answer.
 */
#include "backend/CloudServer.h"

#include "backend/Address.h"
#include "backend/CloudFunctions.h"
#include "backend/Database.h"
#include "backend/Documents.h"

#include <fmt/format.h>

#include <algorithm>

namespace pelmora {

namespace {

constexpr std::size_t BATCH_LIMIT = 50;
constexpr int DEFAULT_QUERY_LIMIT = 100;

// The same shape serves a whole failed reply and a single failed entry of a batch.
Value describe(const CloudError& error) {
    return Value::Record{{"code", static_cast<int>(error.code)}, {"error", error.what()}};
}

Value objectIn(const std::string& json) {
    // Empty text counts as an empty object, so a request may come without a body and a query
    // without a "where". Broken JSON and values such as a list are refused.
    const auto value = json.empty() ? Value(Value::Record{}) : valueFromJson(json);
    if (!value || value->asRecord() == nullptr) {
        throw CloudError(CloudError::BadJson, "expected a JSON object");
    }
    return *value;
}

/// What follows "/parse/" begins with this.
std::string endpointOf(const Address& address) {
    return address.path.size() >= 2 && address.path[0] == "parse" ? address.path[1] : "";
}

/// Empty for an address that names no class.
std::string classOf(const Address& address) {
    // This endpoint names no class in its path, so the class is supplied here.
    if (endpointOf(address) == "installations") {
        return "_Installation";
    }
    return endpointOf(address) == "classes" && address.path.size() >= 3 ? address.path[2] : "";
}

/// The game never sends one, and a record that hides from its own game is lost to it.
void refuseAccessChanges(const Value::Record& fields) {
    if (fields.contains("ACL")) {
        throw CloudError(CloudError::Forbidden, "Permission denied for field ACL.");
    }
}

WebMethod methodNamed(const Value& name) {
    for (const auto& [text, method] :
         {std::pair{"POST", WebMethod::Post}, {"PUT", WebMethod::Put}, {"DELETE", WebMethod::Delete}}) {
        if (name == Value(text)) {
            return method;
        }
    }
    // Any other name ends up as Get, which write answers with NotFound. A batch can therefore not
    // read.
    return WebMethod::Get;
}

} // namespace

WebResponse CloudServer::answer(const WebRequest& request) {
    if (std::ranges::none_of(request.headers, [](const auto& header) {
            return header.first == "X-Parse-Application-Id" && !header.second.empty();
        })) {
        return {403, R"({"error":"unauthorized"})"};
    }
    try {
        return {200, route(request)};
    } catch (const CloudError& error) {
        // NotFound is the one CloudError with a status of its own; the others share 400.
        return {error.code == CloudError::NotFound ? 404 : 400, toJson(describe(error))};
    } catch (const std::exception& error) {
        return {500, toJson(Value::Record{{"code", 1}, {"message", error.what()}})};
    }
}

std::string CloudServer::route(const WebRequest& request) {
    const Address address(request.url);
    const std::string endpoint = endpointOf(address);
    const std::string className = classOf(address);
    if (request.method == WebMethod::Get) {
        return endpoint == "config" ? fmt::format(R"({{"params":{}}})", documents::CONFIGURATION)
                                    : query(className, address);
    }
    // Parsed before the transaction, so a malformed body does not open one.
    const Value body = objectIn(request.body);
    Value result;
    const auto work = [&] {
        if (endpoint == "batch") {
            result = batch(body);
        } else if (endpoint == "functions") {
            // The function's name is the last segment. The endpoint was found in the path, so
            // back() has something to return.
            result = Value::Record{{"result", runCloudFunction(_store, address.path.back(), body)}};
        } else {
            result = write(request.method, address, body);
        }
    };
    // Nobody reads a log back, so a frame need not wait for the disk to have it.
    _database.transaction(work, className.empty() || _store.allows(className, "update"));
    return toJson(result);
}

// Throws instead of returning false, so it has to stand before the store is read or changed.
void CloudServer::require(const std::string& className, const char* right) const {
    if (!_store.allows(className, right)) {
        throw CloudError(CloudError::Forbidden, "Permission denied");
    }
}

std::string CloudServer::query(const std::string& className, const Address& address) {
    require(className, "find");
    const std::string limit = address.variable("limit");
    // Without a limit 100 records are given at most, and a negative one such as -5 becomes 0.
    std::vector<std::string> results =
        _store.findJson(className, objectIn(address.variable("where")),
                        limit.empty() ? DEFAULT_QUERY_LIMIT : std::max(0, parseInt(limit)), address.variable("order"));
    // Puts the whole Player in place of the pointer to it, at the price of one more lookup for
    // each result.
    if (address.variable("include") == "playerId") {
        for (std::string& result : results) {
            // The record is copied within this statement, because the Value that holds it is gone
            // at its end.
            Value::Record record = *objectIn(result).asRecord();
            const Value::List owners = _store.find("Player", {{"objectId", record["playerId"]["objectId"]}});
            // Erased after the lookup, which still reads it. When no Player is found the field
            // stays away, and no bare pointer is left.
            record.erase("playerId");
            if (!owners.empty()) {
                record["playerId"] = owners.front();
            }
            result = toJson(record);
        }
    }
    // The results are JSON text already, so they are joined as they are.
    return fmt::format(R"({{"results":[{}]}})", fmt::join(results, ","));
}

Value CloudServer::write(WebMethod method, const Address& address, const Value& body) {
    const std::string className = classOf(address);
    // In parse/classes/Player/x1 the fourth segment is the id; parse/classes/Player has three
    // segments and gives an empty id.
    const std::string objectId = address.path.size() == 4 ? address.path[3] : "";
    // route passes an object in any case, but an entry of a batch may lack its body, as a DELETE
    // can. It then counts as having no fields.
    const Value::Record fields = body.asRecord() != nullptr ? *body.asRecord() : Value::Record{};
    if (method == WebMethod::Post && objectId.empty()) {
        require(className, "create");
        refuseAccessChanges(fields);
        const Value record = _store.create(className, fields);
        return Value::Record{{"objectId", record["objectId"]}, {"createdAt", record["createdAt"]}};
    }
    if (method == WebMethod::Put) {
        require(className, "update");
        refuseAccessChanges(fields);
        return Value::Record{{"updatedAt", _store.update(className, objectId, fields)["updatedAt"]}};
    }
    if (method == WebMethod::Delete) {
        require(className, "delete");
        // When nothing was removed, control falls through to the NotFound below, as it does for a
        // POST that carries an id.
        if (_store.remove(className, objectId)) {
            return Value::Record{};
        }
    }
    throw CloudError(CloudError::NotFound, "Object not found.");
}

Value CloudServer::batch(const Value& body) {
    const Value::List* requests = body["requests"].asList();
    // Tested before any entry runs: 50 requests pass, and 51 are refused as a whole.
    if (requests == nullptr || requests->size() > BATCH_LIMIT) {
        throw CloudError(CloudError::BadJson, fmt::format("requests must be a list of at most {}", BATCH_LIMIT));
    }
    Value::List entries;
    for (const Value& request : *requests) {
        // A refused entry puts its error in its own place and the rest still run, so the answers
        // keep the order of the requests. Other exceptions end the batch.
        try {
            const Address address(request["path"].asText().value_or(""));
            const Value answer = write(methodNamed(request["method"]), address, request["body"]);
            entries.emplace_back(Value::Record{{"success", answer}});
        } catch (const CloudError& error) {
            entries.emplace_back(Value::Record{{"error", describe(error)}});
        }
    }
    return entries;
}

// Fills the store with the friends of the built-in document, each with a Player and a score for
// every finished level. All of it happens in one transaction.
void CloudServer::enrolTestFriends() {
    const Value friends = valueFromJson(documents::FRIENDS).value();
    _database.transaction([&] {
        for (const Value& person : *friends.asList()) {
            // Makes repeated calls harmless: a friend whose Player exists gets neither a second
            // one nor new scores.
            if (!_store.find("Player", {{"fbId", person["id"]}}).empty()) {
                continue;
            }
            const Value player = _store.create("Player", {{"fbId", person["id"]},
                                                          {"fbActive", true},
                                                          {"name", person["name"]},
                                                          {"maxDoneLevel", person["maxDoneLevel"]}});
            const Value owner = CloudStore::pointerTo("Player", player["objectId"].asText().value());
            const int usualScore = person["usualScore"].asInt().value();
            // Levels count from 0, so a maxDoneLevel of 3 gives scores for levels 0, 1 and 2.
            for (int num = 0; num < person["maxDoneLevel"].asInt().value(); ++num) {
                // Varies the scores by a fixed rule, so they come out the same each time. Level 2
                // with a usual score of 100 gives (74 + 100) % 61 = 52, times 10 is 520, and a
                // score of 620.
                const int luck = (num * 37 + usualScore) % 61 * 10;
                _store.create("LevelData", {{"playerId", owner}, {"num", num}, {"score", usualScore + luck}});
            }
        }
    });
}

} // namespace pelmora
