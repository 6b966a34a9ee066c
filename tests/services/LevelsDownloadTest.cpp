/*
 * Checks when a remote configuration makes the game replace its levels file, and which levels a
 * run then uses. The server offers levels with 77 moves while the disk holds 10, so the number
 * read back tells which file is in use. Both files are set up before start(), so the first run
 * already finds the old one.
 */
#include "support/ServicesFixture.h"

#include <pugixml.hpp>

namespace pelmora {
namespace {

using namespace testing;
using namespace wallclock;

const std::string URL = "https://files.pelmora.invalid/levels.xml";
const std::string OLD_LEVELS = R"(<data><level moves="10"/></data>)";
const std::string NEW_LEVELS = R"(<data><level moves="77"/></data>)";

class LevelsDownload : public ServicesFixture {
protected:
    void SetUp() override {
        storage->data().files["levels.xml"] = OLD_LEVELS;
        files[URL] = {200, NEW_LEVELS};
        start();
    }

    static int movesInUse() {
        const auto levels = OVMobileUtils::getLevelsXML();
        // Missing levels count as 0, which differs from both 10 and 77.
        return levels ? levels->document_element().child("level").attribute("moves").as_int() : 0;
    }
};

TEST_F(LevelsDownload, NeedsAHigherVersionAndAFileOlderThanADay) {
    storage->data().fileTime = INSTALL_TIME - 23 * HOUR;
    configure(R"({"levelsVersion": 1501})");
    // The file is now 25 hours old instead of 23, so only the version still decides: 1500 equals
    // the saved one and is not enough.
    pass(2 * HOUR);
    configure(R"({"levelsVersion": 1500})");
    EXPECT_THAT(requests, IsEmpty());

    configure(R"({"levelsVersion": 1501})");
    EXPECT_TRUE(OVMobileUtils::updatedLevelsAvailable());
    EXPECT_EQ(movesInUse(), 77);
    EXPECT_FALSE(OVMobileUtils::updatedLevelsAvailable());
    EXPECT_EQ(onDisk("levelsversion"), 1501);
}

TEST_F(LevelsDownload, AFailedWriteKeepsTheOldFileAndVersionButTheRunHasTheNewLevels) {
    storage->data().isReadOnly = true;
    configure(R"({"levelsVersion": 1501})");
    EXPECT_EQ(movesInUse(), 77);
    // The version stays at 1500 because the file was not replaced; 1501 with the old file would
    // make the new levels look installed.
    EXPECT_EQ(onDisk("levelsversion"), 1500);
    start();
    EXPECT_EQ(movesInUse(), 10);
}

TEST_F(LevelsDownload, ADamagedOrMissingFileGivesNoLevels) {
    storage->data().files["levels.xml"] = "<data><level";
    EXPECT_EQ(OVMobileUtils::getLevelsXML(), nullptr);
    storage->data().files.clear();
    EXPECT_EQ(OVMobileUtils::getLevelsXML(), nullptr);
    EXPECT_TRUE(console.has("Cached file for levels.xml does not exist!"));
}

} // namespace
} // namespace pelmora
