/*
 * Tests that saved data outlives failed writes, damaged files and restarts. The store tests use a
 * folder in memory, with changes that can be made to fail one by one, and imitate a restart by
 * creating a second store over the same folder. The disk tests use a temporary folder to check
 * permissions, the exclusive use of a data folder and the refusal of paths that lead out of it.
 */
#include "headless/MemoryStorage.h"
#include "host/DiskStorage.h"
#include "support/ConsoleRecorder.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

namespace fs = std::filesystem;

/// A folder in which the n-th change fails; with `staysDead`, every later one too, as if the process had been killed.
struct FailingFolder : MemoryFolder {
    // Large enough that nothing fails until a test sets a smaller number.
    int changesLeft = 1000;
    bool staysDead = false;

    // With 1 left, the first call succeeds, the second fails and brings the counter to -1, and the
    // third finds -2 and succeeds again, unless staysDead is set. The failing call itself sees -1,
    // which is why the comparison is with -1 and not 0.
    bool works() { return changesLeft-- > 0 || (changesLeft < -1 && !staysDead); }
    bool write(const std::string& path, std::string_view bytes) override {
        // When works() says no, the assignment is skipped and the old bytes stay.
        return works() && (files[path] = bytes, true);
    }

    bool rename(const std::string& from, const std::string& to) override {
        // A missing source is refused before works() is asked, so it does not use up one of the
        // changes.
        if (!files.contains(from) || !works()) {
            return false;
        }
        // The content moves to the new name and replaces whatever was there, as a rename on disk
        // does.
        files[to] = files.extract(from).mapped();
        return true;
    }
};

bool save(FileStore& store, int level) {
    // Both keys get the same number, so a mixture of two saves would show up as a difference
    // between them.
    store.set("level", level);
    store.set("copy", level);
    return store.flush();
}

TEST(FileStore, AWriteThatFailsOrIsCutShortAtAnyStepLeavesTheOldContentOrTheNew) {
    for (const bool isKilled : {false, true}) {
        // The step is the number of changes that still succeed. Step 0 fails at the first change,
        // and at step 3 the save must go through, so one flush may take no more than three
        // changes.
        for (int step = 0; step <= 3; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", killed " << isKilled);
            FailingFolder folder;
            FileStore store(folder, "save");
            // Two saves come first, so that the interrupted one meets a folder that already has an
            // earlier generation in it.
            ASSERT_TRUE(save(store, 1) && save(store, 2));
            folder.changesLeft = step;
            folder.staysDead = isKilled;
            // The result of flush() is binding: true means that a restart finds 3, false that it
            // finds 2 in both keys.
            const int expected = save(store, 3) ? 3 : 2;
            EXPECT_TRUE(step < 3 || expected == 3);

            // The folder works again, as it would for a new process, and recovery must also leave
            // it in a state that can be saved to.
            folder.changesLeft = 1000;
            FileStore restarted(folder, "save");
            EXPECT_EQ(restarted.data(), (Value::Record{{"copy", expected}, {"level", expected}}));
            EXPECT_TRUE(save(restarted, 4));
            EXPECT_EQ(FileStore(folder, "save").get("level"), 4);
        }
    }
}

TEST(FileStore, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    const ConsoleRecorder console;
    MemoryFolder folder;
    FileStore store(folder, "save");
    ASSERT_TRUE(save(store, 1) && save(store, 2));
    // This name is taken already, so the newly damaged file must move on to the next number and
    // not overwrite the older one.
    folder.files["save.json.damaged-1"] = "older damage";
    // A JSON text cut off in the middle. The copy to fall back on is one save older, hence level 1
    // and not 2.
    folder.files["save.json"] = "{\"level\":";

    FileStore restarted(folder, "save");
    EXPECT_EQ(restarted.get("level"), 1);
    EXPECT_TRUE(save(restarted, 5));
    EXPECT_EQ(folder.files["save.json.damaged-1"], "older damage");
    EXPECT_EQ(folder.files["save.json.damaged-2"], "{\"level\":");
    EXPECT_TRUE(console.has("save.json.damaged-2"));
}

TEST(DiskStorage, StoresArePrivateSurviveARestartAndServeOneCopyOfTheGame) {
    const TemporaryFolder temporary;
    const fs::path folder = temporary.path() / "data";
    {
        // The inner scope ends the first storage before the folder is opened again below. While it
        // lives, a second one on the same folder throws.
        DiskStorage storage(folder);
        storage.openStore("save").set("when", Date{2010});
        // The value was set through one call of openStore() and is flushed through another, so
        // both must give the same store.
        ASSERT_TRUE(storage.openStore("save").flush());
        EXPECT_THROW(DiskStorage{folder}, std::runtime_error);
    }
    EXPECT_EQ(fs::status(folder / "save.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(DiskStorage(folder).openStore("save").get("when"), Date{2010});
}

TEST(DiskFolder, AFailedWriteKeepsTheOldFileAndNoPathLeavesTheFolder) {
    const TemporaryFolder temporary;
    DiskFolder folder(temporary.path() / "data");
    ASSERT_TRUE(folder.write("cache/levels.xml", "old"));
    EXPECT_EQ(fs::status(temporary.path() / "data/cache").permissions(), fs::perms::owner_all);
    // On Linux every write to /dev/full fails as if the disk were full. The link takes the name of
    // the temporary file, so the failure comes before the real file is touched.
    fs::create_symlink("/dev/full", temporary.path() / "data/cache/levels.xml.new");
    EXPECT_FALSE(folder.write("cache/levels.xml", "new"));
    EXPECT_EQ(folder.read("cache/levels.xml"), "old");
    // The leftover temporary file must not be listed as content.
    EXPECT_EQ(folder.list("cache"), std::vector<std::string>{"cache/levels.xml"});

    // Two steps up from cache would end beside the data folder. The absolute path in the next
    // check does exist on disk, but it is outside and therefore not admitted.
    EXPECT_FALSE(folder.write("cache/../../outside", "x"));
    EXPECT_FALSE(folder.exists(temporary.path()));
    EXPECT_FALSE(fs::exists(temporary.path() / "outside"));
}

} // namespace
} // namespace pelmora
