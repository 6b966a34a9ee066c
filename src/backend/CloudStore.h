#pragma once

#include "platform/Value.h"

#include <stdexcept>

namespace pelmora {

class Database;

/// A request that the cloud database refuses, with the protocol's code for the reason.
struct CloudError : std::runtime_error {
    enum Code { NotFound = 101, BadQuery = 102, BadJson = 107, WrongType = 111, Forbidden = 119, BadFunction = 141 };

    CloudError(Code errorCode, const std::string& message) : std::runtime_error(message), code(errorCode) {}

    Code code;
};

/// The records of the embedded cloud database, each a JSON text that fits the schema.
class CloudStore {
public:
    explicit CloudStore(Database& database);

    /// Whether clients may "find", "create", "update" or "delete" in a class.
    [[nodiscard]] bool allows(const std::string& className, const char* right) const;

    /// The matching records as JSON texts, oldest first unless `order` names a field. A negative limit is none.
    std::vector<std::string> findJson(const std::string& className, const Value& where, int limit = -1,
                                      const std::string& order = {});
    Value::List find(const std::string& className, const Value::Record& where, const std::string& order = {});

    // These two give the record as it is now.
    Value create(const std::string& className, const Value::Record& fields);
    Value update(const std::string& className, const std::string& objectId, const Value::Record& changes);

    /// Gives false when there is no such record.
    bool remove(const std::string& className, const std::string& objectId);

    static Value pointerTo(const char* className, const std::string& objectId);

private:
    Database& database();
    void apply(const std::string& className, const Value::Record& changes, Value::Record& record) const;
    [[nodiscard]] std::string typeOf(const std::string& className, const std::string& field) const;
    std::string conditionOf(const std::string& className, const Value& where, Value::List& values) const;

    Database& _database;
    const Value _schema;
    bool _hasTable = false;
};

} // namespace pelmora
