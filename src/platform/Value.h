#pragma once

#include "base/Numbers.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pelmora {

/// A moment, as a type of its own so that a store tells it from a number.
struct Date {
    Milliseconds time = 0;

    friend auto operator<=>(const Date&, const Date&) = default;
};

/// What a key-value store holds: null, a Boolean, a whole or real number, a text, a date, a list or a record.
class Value {
public:
    using List = std::vector<Value>;
    using Record = std::map<std::string, Value, std::less<>>;
    using Content = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Date, List, Record>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : _content(value) {}
    Value(int value) : _content(std::int64_t{value}) {}
    Value(std::int64_t value) : _content(value) {}
    Value(double value) : _content(value) {}
    Value(const char* value) : _content(std::string(value)) {}
    Value(std::string value) : _content(std::move(value)) {}
    Value(Date value) : _content(value) {}
    Value(List value) : _content(std::move(value)) {}
    Value(Record value) : _content(std::move(value)) {}

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::nullptr_t>(_content); }

    // Each gives nothing for a value of another type. Whole and real numbers read as each other.
    [[nodiscard]] std::optional<bool> asBool() const;
    [[nodiscard]] std::optional<int> asInt() const;
    [[nodiscard]] std::optional<double> asReal() const;
    [[nodiscard]] std::optional<std::string> asText() const;
    [[nodiscard]] std::optional<Date> asDate() const;
    [[nodiscard]] const List* asList() const { return std::get_if<List>(&_content); }
    [[nodiscard]] const Record* asRecord() const { return std::get_if<Record>(&_content); }

    /// A field of a record; null when there is no such field or this is no record.
    const Value& operator[](std::string_view key) const;

    [[nodiscard]] const Content& content() const { return _content; }

    bool operator==(const Value& other) const;

private:
    Content _content;
};

/// The JSON form of a value, in which a date is {"$date": milliseconds}.
std::string toJson(const Value& value);

/// Nothing for a text that is not JSON or is nested absurdly deep.
std::optional<Value> valueFromJson(std::string_view text);

} // namespace pelmora
