#pragma once

#include "platform/Value.h"

#include <filesystem>
#include <functional>
#include <memory>

struct sqlite3;

namespace pelmora {

/// The SQLite database of the embedded servers, opened on first use. Every failure is a `std::runtime_error`.
///
/// A damaged file is set aside, one that cannot be written is still read, and one that cannot be made is replaced by
/// memory: none of these is a reason not to play. One that can be read only in part fails until it can be written
/// again.
class Database {
public:
    using Rows = std::vector<std::vector<std::string>>;

    /// Without a file it lives in memory.
    explicit Database(std::filesystem::path file = {}) : _file(std::move(file)) {}

    /// Runs one statement, binding a text, number, Boolean or null to each "?". Gives the rows, as texts.
    Rows run(const std::string& sql, const Value::List& values = {});

    /// All or nothing. A durable one is on the disk when this returns; any other is spared that wait.
    void transaction(const std::function<void()>& work, bool isDurable = true);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void open();
    int tryOpen(const std::string& name, int flags, const char* firstStatements);

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Closer> _connection;
};

} // namespace pelmora
