#include "backend/Database.h"

#include "base/Diagnostics.h"
#include "base/Text.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>

namespace pelmora {

namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr int READ_WRITE = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
constexpr const char* PROBE = "SELECT count(*) FROM sqlite_schema";

// An exclusive lock needs no shared-memory file, for which a full disk would have no room.
constexpr const char* PREPARE_FILE = "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;"
                                     "SELECT count(*) FROM sqlite_schema";

/// SQLite makes its logs and shared memory with the mode of the database file, and that file readable by all: so it is
/// made here first, the user's alone, and what an older copy of the game left readable becomes private too.
void makePrivate(const std::string& path) {
    if (const int file = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); file >= 0) {
        ::close(file);
    }
    std::error_code ignored;
    for (const char* suffix : std::array{"", "-wal", "-shm", "-journal"}) {
        fs::permissions(path + suffix, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ignored);
    }
}

int bindValue(sqlite3_stmt* statement, int place, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value.content())) {
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (const auto* whole = std::get_if<std::int64_t>(&value.content())) {
        return sqlite3_bind_int64(statement, place, *whole);
    }
    if (const auto real = value.asReal()) {
        return sqlite3_bind_double(statement, place, *real);
    }
    if (const auto flag = value.asBool()) {
        return sqlite3_bind_int(statement, place, *flag ? 1 : 0);
    }
    return value.isNull() ? sqlite3_bind_null(statement, place) : SQLITE_MISMATCH;
}

std::vector<std::string> rowOf(sqlite3_stmt* statement) {
    std::vector<std::string> row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text == nullptr ? "" : text, sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

int Database::tryOpen(const std::string& name, int flags, const char* firstStatements) {
    sqlite3* connection = nullptr;
    int status = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    if (status == SQLITE_OK) {
        status = sqlite3_exec(connection, firstStatements, nullptr, nullptr, nullptr);
    }
    if (status != SQLITE_OK) {
        _connection = nullptr;
    }
    return status;
}

void Database::open() {
    if (!_file.empty()) {
        std::error_code ignored;
        const std::string path = fs::absolute(_file, ignored);
        makePrivate(path);
        int status = tryOpen(path, READ_WRITE, PREPARE_FILE);
        if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) {
            fs::rename(path, path + ".damaged", ignored);
            fs::remove(path + "-wal", ignored);
            makePrivate(path);
            status = tryOpen(path, READ_WRITE, PREPARE_FILE);
        }
        if (status == SQLITE_OK) {
            return;
        }
        trace(fmt::format("{} cannot be written: {}", path, sqlite3_errstr(status)));
        // After a sudden end the latest changes are in the log, which cannot be read either. An older or empty cloud
        // in its place would confirm diamonds that the real one later takes back.
        if (std::error_code noLog; fs::file_size(path + "-wal", noLog) > 0 && !noLog) {
            throw std::runtime_error(sqlite3_errstr(status));
        }
        const std::string frozen = "file:" + replaceAll(percentEncode(path), "%2F", "/") + "?immutable=1";
        if (tryOpen(frozen, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, PROBE) == SQLITE_OK &&
            run(PROBE).at(0).at(0) != "0") {
            return;
        }
    }
    if (const int status = tryOpen(":memory:", READ_WRITE, PROBE); status != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errstr(status));
    }
}

Database::Rows Database::run(const std::string& sql, const Value::List& values) {
    if (!_connection) {
        open();
    }
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &prepared, nullptr);
    const Statement statement(prepared, &sqlite3_finalize);
    for (std::size_t index = 0; index < values.size() && status == SQLITE_OK; ++index) {
        status = bindValue(prepared, static_cast<int>(index) + 1, values[index]);
    }
    Rows rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
            rows.push_back(rowOf(prepared));
        }
    }
    if (status != SQLITE_DONE) {
        throw std::runtime_error(fmt::format("{} in \"{}\"", sqlite3_errstr(status), sql));
    }
    return rows;
}

void Database::transaction(const std::function<void()>& work, bool isDurable) {
    run(isDurable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    run("BEGIN");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Some failures roll back by themselves, so this one's outcome says nothing.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace pelmora
