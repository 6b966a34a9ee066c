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
        database.run("PRAGMA max_page_count = 4");
        const auto work = [&] {
            note(database, "lost");
            note(database, std::string(100'000, 'x'));
        };
        EXPECT_THROW(database.transaction(work), std::runtime_error);
        database.transaction([&] { note(database, "later"); });
    }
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

} // namespace
} // namespace pelmora
