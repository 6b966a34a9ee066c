/*
 * Keeps the cloud's records as JSON texts in one SQLite table and holds them to the schema. A
 * write merges its changes into a copy of the record, checks each field's type and then stores the
 * whole body. A query becomes SQL whose names and values are bound in the order of their question
 * marks. No rights are enforced on this path and no transaction is opened, so both are the
 * caller's part.
 */
#include "backend/CloudStore.h"

#include "backend/Database.h"
#include "backend/Documents.h"
#include "platform/Dates.h"
#include "platform/Platform.h"
#include "platform/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pelmora {

namespace {

/// The schema writes a pointer's type as "*" and its class.
bool isPointer(const std::string& type) {
    return type.starts_with('*');
}

// A pointer fits when it names the schema's class and has a text id: "*Player" takes className
// "Player". Whether that record exists is not looked up. A type name that is not listed here fits
// nothing.
bool fits(const Value& value, const std::string& type) {
    if (isPointer(type)) {
        return value["className"] == Value(type.substr(1)) && value["objectId"].asText();
    }
    return (type == "Number" && value.asReal()) || (type == "String" && value.asText()) ||
           (type == "Boolean" && value.asBool()) || (type == "Array" && value.asList() != nullptr) ||
           (type == "Date" && parseIsoDate(value["iso"].asText().value_or("")));
}

// A missing number counts as 0. A whole sum is stored as an integer, so 2.5 + 0.5 gives 3, while 1
// + 0.5 stays 1.5.
Value sumOf(const Value& number, double amount) {
    const double sum = number.asReal().value_or(0) + amount;
    return sum == std::trunc(sum) ? Value(toInt<std::int64_t>(sum)) : Value(sum);
}

// SQL reads "0" as false, so an empty "$or" matches no record. The brackets keep the ORs together
// among the ANDs around them.
std::string anyOf(const std::vector<std::string>& conditions) {
    return conditions.empty() ? "0" : fmt::format("({})", fmt::join(conditions, " OR "));
}

} // namespace

CloudStore::CloudStore(Database& database) : _database(database), _schema(valueFromJson(documents::SCHEMA).value()) {}

Database& CloudStore::database() {
    // While the table is empty, each call runs the CREATE again, which does nothing to an existing
    // table. Statements on the records must get the database here, not from the field.
    if (!_hasTable) {
        // AUTOINCREMENT also makes SQLite keep sqlite_sequence, from which create() takes its ids.
        _database.run("CREATE TABLE IF NOT EXISTS records (serial INTEGER PRIMARY KEY AUTOINCREMENT, "
                      "class TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, UNIQUE (class, id))");
        _hasTable = _database.run("SELECT 1 FROM records LIMIT 1").size() == 1; // An empty one may yet be rolled back.
    }
    return _database;
}

bool CloudStore::allows(const std::string& className, const char* right) const {
    const Value::List* rights = _schema[className]["rights"].asList();
    return rights != nullptr && std::ranges::count(*rights, Value(right)) > 0;
}

// Queries and writes both pass through here, so a field that the schema lacks is refused rather
// than ignored.
std::string CloudStore::typeOf(const std::string& className, const std::string& field) const {
    if (const auto type = _schema[className]["fields"][field].asText()) {
        return *type;
    }
    throw CloudError(CloudError::Forbidden, fmt::format("{} has no field {}", className, field));
}

// Each "?" must get its value in the order of the text, also across the recursion for "$or", which
// shares the list. {"level": 3} adds one json_extract test and binds "$.level" and "[3]".
std::string CloudStore::conditionOf(const std::string& className, const Value& where, Value::List& values) const {
    if (where.asRecord() == nullptr) {
        throw CloudError(CloudError::BadQuery, "a constraint must be an object");
    }
    // The leading "1" lets each part begin with AND, and makes an empty constraint match the whole
    // class.
    std::string condition = "1";
    for (const auto& [field, wanted] : *where.asRecord()) {
        std::vector<std::string> alternatives;
        if (field == "$or" && wanted.asList() != nullptr) {
            for (const Value& alternative : *wanted.asList()) {
                alternatives.push_back(conditionOf(className, alternative, values));
            }
            condition += " AND " + anyOf(alternatives);
            continue;
        }
        // The objectId skips the schema, so it can be asked for even where no field of that name
        // is listed.
        const bool holdsPointer = field != "objectId" && isPointer(typeOf(className, field));
        // A plain value becomes a list of one, so that equality and "$in" share one form of SQL.
        Value::List choices = wanted["$in"].asList() != nullptr ? *wanted["$in"].asList() : Value::List{wanted};
        for (Value& choice : choices) {
            // Pointers are matched by their id alone, since whole objects would be compared by
            // their JSON spelling.
            choice = holdsPointer ? Value(choice["objectId"]) : choice;
        }
        values.emplace_back("$." + field + (holdsPointer ? ".objectId" : ""));
        values.emplace_back(toJson(choices));
        // A missing field extracts as NULL, which IN never matches, so asking for null finds
        // nothing.
        condition += " AND json_extract(body, ?) IN (SELECT value FROM json_each(?))";
    }
    return "(" + condition + ")";
}

std::vector<std::string> CloudStore::findJson(const std::string& className, const Value& where, int limit,
                                              const std::string& order) {
    Value::List values{Value(className)};
    std::string sql = "SELECT body FROM records WHERE class = ? AND " + conditionOf(className, where, values);
    sql += " ORDER BY ";
    if (!order.empty()) {
        // "-score" binds "$.score" and sorts downwards. The serial always comes last, so equal
        // scores stay oldest first.
        const bool isFalling = order.starts_with('-');
        values.emplace_back("$." + order.substr(isFalling ? 1 : 0));
        sql += isFalling ? "json_extract(body, ?) DESC, " : "json_extract(body, ?), ";
    }
    values.emplace_back(limit);
    std::vector<std::string> records;
    for (auto& row : database().run(sql + "serial LIMIT ?", values)) {
        records.push_back(std::move(row.front()));
    }
    return records;
}

Value::List CloudStore::find(const std::string& className, const Value::Record& where, const std::string& order) {
    Value::List records;
    for (const std::string& json : findJson(className, where, -1, order)) {
        records.push_back(valueFromJson(json).value());
    }
    return records;
}

// A refusal may leave the record half changed. Callers therefore pass a copy and store it only
// after this returns.
void CloudStore::apply(const std::string& className, const Value::Record& changes, Value::Record& record) const {
    for (const auto& [field, change] : changes) {
        const std::string type = typeOf(className, field);
        const auto amount = change["amount"].asReal();
        // Null deletes the field, but only after the schema has confirmed its name.
        if (change.isNull()) {
            record.erase(field);
        } else if (type == "Number" && change["__op"] == Value("Increment") && amount) {
            record[field] = sumOf(record[field], *amount);
        } else if (fits(change, type)) {
            record[field] = change;
        } else {
            throw CloudError(CloudError::WrongType, fmt::format("{}.{} must be a {}", className, field, type));
        }
    }
    // Set after the loop, so a time sent by the client cannot remain.
    record["updatedAt"] = formatIsoUtc(platform().time->now());
}

Value CloudStore::create(const std::string& className, const Value::Record& fields) {
    Value::Record record;
    apply(className, fields, record);

    // The serial never repeats; the time keeps a new database from giving out the ids of a lost one.
    const auto last = database().run("SELECT seq FROM sqlite_sequence WHERE name = 'records'");
    // The cast keeps the low 16 bits of the time. Time 70000 leaves 4464, so with 10 as the last
    // serial the id is "117000000a".
    const std::string id = fmt::format("{:04x}{:06x}", static_cast<std::uint16_t>(platform().time->now()),
                                       last.empty() ? 0 : parseInt(last.front().front()));
    record["objectId"] = id;
    record["createdAt"] = record["updatedAt"];
    database().run("INSERT INTO records (class, id, body) VALUES (?, ?, ?)", {className, id, toJson(record)});
    return record;
}

Value CloudStore::update(const std::string& className, const std::string& objectId, const Value::Record& changes) {
    const auto rows = database().run("SELECT body FROM records WHERE class = ? AND id = ?", {className, objectId});
    const Value stored = rows.empty() ? Value() : valueFromJson(rows.front().front()).value();
    // A missing row was turned into null above, so this one test covers it too.
    if (stored.asRecord() == nullptr) {
        throw CloudError(CloudError::NotFound, "Object not found.");
    }
    Value::Record record = *stored.asRecord();
    apply(className, changes, record);
    database().run("UPDATE records SET body = ? WHERE class = ? AND id = ?", {toJson(record), className, objectId});
    return record;
}

bool CloudStore::remove(const std::string& className, const std::string& objectId) {
    // RETURNING gives a row for a deleted record, which tells success from an unknown id. Pointers
    // to it in other records stay.
    return !database().run("DELETE FROM records WHERE class = ? AND id = ? RETURNING 1", {className, objectId}).empty();
}

Value CloudStore::pointerTo(const char* className, const std::string& objectId) {
    return Value::Record{{"__type", "Pointer"}, {"className", className}, {"objectId", objectId}};
}

} // namespace pelmora
