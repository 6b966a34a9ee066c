/*
 * Tests how level XML becomes level data and which of two copies the game uses, the one shipped
 * with it or a downloaded one. Each generated file stamps its levels with a version number, so
 * asking a level for its version tells which copy was taken. The shipped file is replaced before
 * the game starts; downloaded files are placed in storage or served by an interceptor. Decoding is
 * spread over time, so the tests run the clock between asking and checking.
 */
#include "game/app/GamePlayConfig.h"
#include "services/OVMobileUtils.h"
#include "support/GameTest.h"

#include <pugixml.hpp>

namespace pelmora {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

// These are version attributes in the generated files, and they identify the copy a level came
// from.
constexpr int BUILT_IN = 1;
constexpr int DOWNLOADED = 2;

// The XML document dies when this returns, so the level data must hold its own copies of what it
// read.
LevelData levelOf(const char* xml) {
    pugi::xml_document document;
    document.load_string(xml);
    return parseLevel(document.document_element());
}

// Builds levels numbered from 1 to count. The last one alone takes lastRows, so a defect there can
// be found only by checking the file to its end.
std::string levelsFile(int count, int version, std::string_view lastRows = "<row>1,1,1</row>") {
    std::string file = "<data>";
    for (int num = 1; num <= count; ++num) {
        file += fmt::format(R"(<level num="{}" version="{}">{}</level>)", num, version,
                            num == count ? lastRows : "<row>1,1,1</row>");
    }
    return file + "</data>";
}

class LevelsFileTest : public GameTest {
protected:
    // Has to happen before a test launches or boots the game, which then reads the patched file.
    void SetUp() override { install->patches["assets/levels.xml"] = levelsFile(2400, BUILT_IN); }
};

TEST(LevelDataTest, ReadsALevel) {
    const LevelData level = levelOf(R"(
        <level num="7" version="2" colorCount="5" colorItems="1,2,2" time="3.5" score="99.9" moves="x"
               colorTargets="0,12" dropDown="3">
            <row>1,0,15</row><row>2</row><bonus type="arrow" directionNum="1" i="2" j="3"/><tile type="t" num="4"/>
        </level>)");
    EXPECT_EQ(
        std::tie(level.num, level.version, level.colorCount, level.time, level.score, level.moves, level.dropDown),
        std::make_tuple(7, 2, 5, 210, 99, 0, 3));
    EXPECT_THAT(level.colorItems, Optional(ElementsAre(1, 2, 2)));
    EXPECT_THAT(level.colorTargets, ElementsAre(0, 12));
    // The short second row is filled with zeros to the width of the first, keeping the matrix
    // rectangular.
    EXPECT_THAT(level.tileMatrix, ElementsAre(ElementsAre(1, 0, 15), ElementsAre(2, 0, 0)));
    EXPECT_EQ(level.bonusData.at(0).j, 3);
    EXPECT_EQ(level.otherTilesData.at(0).num, 4);

    const LevelData bare = levelOf(R"(<level time="0.1"/>)");
    EXPECT_EQ(bare.time, 6);
    // A missing colorItems differs from an empty one, so it stays unset, while missing
    // colorTargets simply give an empty list.
    EXPECT_FALSE(bare.colorItems);
    EXPECT_THAT(bare.colorTargets, IsEmpty());
}

TEST_F(LevelsFileTest, DecodesInSixStepsATenthOfASecondApart) {
    launch();
    int decodes = 0;
    config().onLevelsXmlDecodedEvent.addListener([&] { ++decodes; });
    // Six steps have five gaps of 0.1 between them, so the last falls at about 0.5 seconds: after
    // 0.45 but before 0.55.
    run(0.45);
    EXPECT_EQ(decodes, 0);
    run(0.1);
    EXPECT_EQ(decodes, 1);
    EXPECT_THAT(appData().playableLevelsData, SizeIs(2400));
}

TEST_F(LevelsFileTest, TakesADownloadedCopyOnlyWhenItIsComplete) {
    std::string tenRows;
    for (int row = 0; row < 10; ++row) {
        tenRows += "<row>1</row>";
    }
    // A copy needs at least 2400 levels, and more do no harm. Level 2400 must have rows, and
    // neither ten rows nor a row of ten cells is accepted. Anything refused falls back to the
    // built-in file.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"complete", levelsFile(2400, DOWNLOADED), DOWNLOADED},
        {"longer", levelsFile(2401, DOWNLOADED), DOWNLOADED},
        {"one short", levelsFile(2399, DOWNLOADED), BUILT_IN},
        {"no levels", "<data/>", BUILT_IN},
        {"no XML", "levels", BUILT_IN},
        {"no rows", levelsFile(2400, DOWNLOADED, ""), BUILT_IN},
        {"too wide", levelsFile(2400, DOWNLOADED, "<row>1</row><row>1,1,1,1,1,1,1,1,1,1</row>"), BUILT_IN},
        {"too high", levelsFile(2400, DOWNLOADED, tenRows), BUILT_IN},
    };
    for (const auto& [name, file, version] : cases) {
        // The file must be in place before boot(), which chooses the copy. The shutdown lets the
        // next case start afresh.
        storage->data().files["levels.xml"] = file;
        boot();
        EXPECT_EQ(appData().getVersionByNum(2400), version) << name;
        shutDown();
    }
}

TEST_F(LevelsFileTest, TheOldListServesUntilANewerCopyIsWhole) {
    interceptor = [](const WebRequest& request) {
        WebRouter::Fate fate;
        if (request.url.find("levels.xml") != std::string::npos) {
            fate.answer = {200, levelsFile(2400, DOWNLOADED)};
        }
        return fate;
    };
    boot();
    int decodes = 0;
    config().onLevelsXmlDecodedEvent.addListener([&] { ++decodes; });
    // A higher levels version in the configuration starts the download that the interceptor
    // answers.
    OVMobileUtils::setRemoteConfig(Value::Record{{"levelsVersion", 99999}});
    ASSERT_TRUE(host().runUntil(&OVMobileUtils::updatedLevelsAvailable));

    config().createLevelDataFromXML();
    // Partway through decoding, lookups must still find the whole old list, even for high numbers,
    // instead of a half-filled new one.
    run(0.2);
    EXPECT_EQ(appData().getLevelDataByNum(2000).num, 2000);
    EXPECT_EQ(appData().getVersionByNum(1), BUILT_IN);
    run(0.5);
    EXPECT_EQ(appData().getVersionByNum(2000), DOWNLOADED);
    // The listener was added after the first decoding, so zero means that replacing the list does
    // not raise the event again.
    EXPECT_EQ(decodes, 0);
}

} // namespace

} // namespace pelmora
