/*
 * Drives a database over SQLite files in a temporary folder and checks what survives: committed
 * rows after a failed transaction, normal use after a damaged or absent file, and access rights
 * kept to the owner. Each test opens its database by path, fills it with note, and reads back rows
 * or the state of the files.
 */
#include "backend/Database.h"

#include "support/ConsoleRecorder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace pelmora {
namespace {

class DatabaseTest : public testing::Test {
protected:
    ConsoleRecorder console;
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "servers.sqlite";

    // Creates the table on demand, because a new or replaced file has none.
    static void note(Database& database, const std::string& text) {
        database.run("CREATE TABLE IF NOT EXISTS notes (text)");
        database.run("INSERT INTO notes VALUES (?)", {text});
    }

    static Database::Rows notes(Database& database) { return database.run("SELECT text FROM notes"); }
};

TEST_F(DatabaseTest, KeepsWhatWasCommittedAndNothingOfAWriteThatFoundNoRoom) {
    {
        Database database(file);
        note(database, "kept");
        // At SQLite's default page size of 4096 bytes four pages hold 16 KiB, too little for a
        // text of 100,000 letters, so the second note in work fails and the first must be undone
        // with it.
        database.run("PRAGMA max_page_count = 4");
        const auto work = [&] {
            note(database, "lost");
            note(database, std::string(100'000, 'x'));
        };
        EXPECT_THROW(database.transaction(work), std::runtime_error);
        database.transaction([&] { note(database, "later"); });
    }
    // The first connection has closed by now, so these rows come from the file.
    Database database(file);
    EXPECT_EQ(notes(database), (Database::Rows{{"kept"}, {"later"}}));
}

TEST_F(DatabaseTest, WorksWithADamagedFileAndWithNone) {
    std::ofstream(file) << std::string(5000, '?');
    for (const auto& path : {file, folder.path() / "missing/servers.sqlite"}) {
        Database database(path);
        note(database, "new");
        EXPECT_THAT(notes(database), testing::SizeIs(1));
    }
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
}

TEST_F(DatabaseTest, ItsFileAndLogsAreTheUsersAloneAlsoWhenAnOlderCopyLeftThemReadable) {
    namespace fs = std::filesystem;
    for (const std::string start : {"nothing", "a damaged file", "a readable file and log"}) {
        SCOPED_TRACE(start);
        const fs::path place = folder.path() / start;
        const fs::path log = place / "servers.sqlite-wal";
        fs::create_directory(place);
        if (start == "a damaged file") {
            std::ofstream(place / "servers.sqlite") << std::string(5000, '?');
        } else if (start == "a readable file and log") {
            {
                Database older(place / "servers.sqlite");
                note(older, "old");
            }
            // SQLite normally removes the log when the last connection closes, so an empty one is
            // put back.
            std::ofstream{log}; // As a sudden end leaves it.
        }
        for (const auto& entry : fs::directory_iterator(place)) {
            fs::permissions(entry, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
        }

        Database database(place / "servers.sqlite");
        note(database, "new");
        // The database must still be open here, or the log could be gone and the loop below would
        // not check it.
        EXPECT_TRUE(fs::exists(log));
        for (const auto& entry : fs::directory_iterator(place)) {
            EXPECT_EQ(entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
                << entry.path().filename();
        }
    }
}

} // namespace
} // namespace pelmora
