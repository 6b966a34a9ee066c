/*
 * Reads typed content out of a value and turns values into JSON and back. Writing visits the
 * variant and recurses through lists and records; reading walks the parsed tree the same way. Both
 * directions share the date key, which is how a date comes back as a date and not as a number.
 */
#include "platform/Value.h"

#include <nlohmann/json.hpp>

namespace pelmora {

namespace {

using Json = nlohmann::json;

// Bounds the recursion of `read`. The outermost value has depth 0, so a value inside 64 lists
// still reads, while one inside 65 makes the whole text fail.
constexpr int MAX_DEPTH = 64;
constexpr const char* DATE_KEY = "$date";

template <class T>
std::optional<T> copyOf(const T* value) {
    return value != nullptr ? std::optional<T>(*value) : std::nullopt;
}

struct JsonWriter {
    Json operator()(const auto& plain) const { return plain; }
    Json operator()(const Date& date) const { return {{DATE_KEY, date.time}}; }

    Json operator()(const Value::List& list) const {
        Json json = Json::array();
        for (const Value& item : list) {
            json.push_back(std::visit(*this, item.content()));
        }
        return json;
    }

    Json operator()(const Value::Record& record) const {
        Json json = Json::object();
        for (const auto& [key, item] : record) {
            json[key] = std::visit(*this, item.content());
        }
        return json;
    }
};

Value read(const Json& json, int depth) {
    if (depth > MAX_DEPTH) {
        throw std::length_error("nested too deep");
    }
    if (json.is_array()) {
        Value::List list;
        for (const Json& item : json) {
            list.push_back(read(item, depth + 1));
        }
        return list;
    }
    if (json.is_object()) {
        // Only an object with this single key and a whole number is a date: {"$date": 5} becomes
        // one, while {"$date": 5.5}, or the same with a second key, stays a record.
        if (json.size() == 1 && json.contains(DATE_KEY) && json[DATE_KEY].is_number_integer()) {
            return Date{json[DATE_KEY].get<Milliseconds>()};
        }
        Value::Record record;
        for (const auto& [key, item] : json.items()) {
            record.emplace(key, read(item, depth + 1));
        }
        return record;
    }
    if (json.is_number()) {
        // The spelling decides the type: 1 reads as a whole number, 1.0 as a real one.
        return json.is_number_integer() ? Value(json.get<std::int64_t>()) : Value(json.get<double>());
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    return json.is_boolean() ? Value(json.get<bool>()) : Value();
}

} // namespace

std::optional<bool> Value::asBool() const {
    return copyOf(std::get_if<bool>(&_content));
}

std::optional<int> Value::asInt() const {
    // Going through `asReal` lets whole and real content share one conversion.
    const auto real = asReal();
    return real ? std::optional(toInt(*real)) : std::nullopt;
}

std::optional<double> Value::asReal() const {
    if (const auto* whole = std::get_if<std::int64_t>(&_content)) {
        return static_cast<double>(*whole);
    }
    return copyOf(std::get_if<double>(&_content));
}

std::optional<std::string> Value::asText() const {
    return copyOf(std::get_if<std::string>(&_content));
}

std::optional<Date> Value::asDate() const {
    return copyOf(std::get_if<Date>(&_content));
}

const Value& Value::operator[](std::string_view key) const {
    // One shared null that outlives the call, so the reference stays valid and a chain such as
    // value["a"]["b"] ends in null when "a" is absent.
    static const Value none;
    const Record* record = asRecord();
    if (record == nullptr) {
        return none;
    }
    const auto found = record->find(key);
    return found == record->end() ? none : found->second;
}

bool Value::operator==(const Value& other) const {
    return _content == other._content;
}

std::string toJson(const Value& value) {
    // Bytes that are not valid UTF-8 become replacement characters; the default handler would
    // throw.
    return std::visit(JsonWriter{}, value.content()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> valueFromJson(std::string_view text) {
    try {
        return read(Json::parse(text), 0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace pelmora
