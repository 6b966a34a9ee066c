/*
 * Drives the level editor by taps, drags and keys, and compares what it sends, lists and shows
 * with exact texts. A test opens the editor with a cheat, changes the grid and saves; lastSaved
 * then reads the form of the latest save request, while traceEditorMatrix gives the grid without
 * any request. Answers can be replaced or delayed through the interceptor, which stays in force
 * until it is set again or cleared.
 */
#include "base/Text.h"
#include "driver/Scene.h"
#include "game/app/GameContext.h"
#include "game/board/GameLocation.h"
#include "game/chest/ChestEventSavableData.h"
#include "game/devtools/EditingLevelData.h"
#include "game/devtools/server/DataBaseManager.h"
#include "support/DevToolsTest.h"

namespace pelmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class LevelEditorPlayTest : public DevToolsTest {
protected:
    // Splits the body of the latest save at "&" and decodes what follows "field=". At least one
    // save must have been sent, since back() needs an element. No value means that the field was
    // not sent at all, which is how the tests tell a new level from one with an id.
    std::optional<std::string> lastSaved(const std::string& field) {
        for (const std::string& pair : split(requestsTo("type=save").back().body, "&")) {
            if (pair.starts_with(field + "=")) {
                return percentDecode(pair.substr(field.size() + 1));
            }
        }
        return std::nullopt;
    }

    /// Decides the fate of the requests whose address or form holds a text.
    void intercept(const std::string& part, const WebRouter::Fate& fate) {
        // Captures copies, as the handler is called long after the arguments are gone. Requests
        // that do not match get the default fate.
        interceptor = [=](const WebRequest& request) {
            return (request.url + request.body).find(part) != std::string::npos ? fate : WebRouter::Fate{};
        };
    }

    // Clearing the id before each save makes a new record instead of overwriting the last one, and
    // "level +" gives the next record its own number: 13 rounds leave levels 1 to 13.
    void saveLevels(int count) {
        cheat("new level");
        for (int index = 0; index < count; ++index) {
            app().dataBaseManager->beginLevel(EditingLevelData::NO_ID);
            save();
            play("tap level +");
        }
    }
};

TEST_F(LevelEditorPlayTest, ALevelIsDrawnSavedListedPlayedEditedAndRemoved) {
    play("set personId \"\"");
    cheat("new level");
    EXPECT_THAT(dialogs(), ElementsAre("PersonDialog"));
    play("tap Save; tap Save");
    EXPECT_THAT(texts(), Contains("Invalid data").Times(1));
    play("tap prodaction; tap Birch; tap Save");
    EXPECT_EQ(saveStore().flushed.at("personId"), Value("Birch"));

    // A fresh grid has 5 rows and 7 columns. Six more rows stop at the limit of 9, and five fewer
    // columns stop at 4; the next taps then give 9 - 4 = 5 rows and 4 + 2 = 6 columns.
    tapTimes("row +", 6);
    tapTimes("column -", 5);
    EXPECT_EQ(editor()->tileMatrix.rowCount(), 9);
    EXPECT_EQ(editor()->tileMatrix.colCount(), 4);
    tapTimes("row -", 4);
    tapTimes("column +", 2);

    play("tap ele");
    // One drag paints every cell it crosses, so the last row begins with 2,2,2,2.
    host().drag(placeOf({4, 0}), placeOf({4, 3}), 20);
    tapTimes("ele", 2);
    touch({0, 0});
    tapTimes("ele", 3);
    touch({0, 1});
    tapTimes("lock", 2);
    touch({1, 0});
    play("tap bon");
    touch({1, 1});
    play("tap oth1");
    touch({0, 5});
    tapTimes("oth1", 4);
    touch({2, 0});
    // Both taps on copy may leave only one hint. The next touch picks the source, (1,0), and the
    // one after it writes the same 5 into (3,0).
    play("tap copy; tap copy");
    EXPECT_THAT(texts(), Contains("select a tile").Times(1));
    touch({1, 0});
    EXPECT_THAT(texts(), Not(Contains("select a tile")));
    touch({3, 0});
    play("tap use ele");
    touch({2, 0});
    // This point is the corner where four cells meet; the expected drawing keeps all four at 1.
    host().tap((placeOf({2, 2}) + placeOf({3, 3})) * 0.5);

    // The targets come from these taps: Tile2 ends at 4 - 1 = 3, Tile3 cannot go below 0, the
    // colours drop from 7 to 5 and the score rises from 5000 to 5200. Tapping "time" changes the
    // limit to moves, so time is 0 and moves 21.
    tapTimes("Tile2 +", 4);
    play("tap Tile2 -; tap Tile3 -; tap dropDown1 +; tap color count -; tap color count -; tap score +");
    play("tap time; tap limit +; tap level +");
    save();
    const std::string drawn = "<level num=\"2\" colorCount=\"5\" time=\"0\" moves=\"21\" score=\"5200\" "
                              "colorTargets=\"0,3,0,0,0,0,0\" dropDown=\"1\">\n"
                              "\t<row>0,8,1,1,1,15</row>\n\t<row>5,9,1,1,1,1</row>\n\t<row>34,1,1,1,1,1</row>\n"
                              "\t<row>5,1,1,1,1,1</row>\n\t<row>2,2,2,2,1,1</row>\n</level>";
    EXPECT_EQ(lastSaved("levelXML"), drawn);

    play("tap Levels; settle");
    EXPECT_THAT(texts(), IsSupersetOf({"2", "Birch"}));
    // A second tap on a chosen level closes it again, which takes its Play button away.
    play("tap level 2; tap level 2");
    EXPECT_THAT(buttons(), Not(Contains("Play")));
    play("tap level 2; tap Play; settle");
    const Value board = state()["board"];
    EXPECT_EQ(board["left"], Value(21));
    EXPECT_EQ(board["goals"]["Tile2"], Value(Value::List{0, 3}));
    EXPECT_EQ(loc()->levelWidth, 6);

    cheat("levels");
    play("tap level 2; tap Edit; settle");
    // Saving a reopened level untouched must give the same text, so nothing is lost between list
    // and editor.
    save();
    EXPECT_EQ(lastSaved("levelXML"), drawn);

    play("tap Levels; settle; tap level 2; tap Remove; settle; tap No; settle");
    // Still one level after two saves: the save from the reopened level replaced the record
    // instead of adding another.
    EXPECT_EQ(appData().levelsData.size(), 1U);
    play("tap Remove; settle; tap Yes; settle");
    EXPECT_THAT(buttons(), Not(Contains("level 2")));
    EXPECT_THAT(appData().levelsData, testing::IsEmpty());
}

TEST_F(LevelEditorPlayTest, AFreshLevelSendsItsIdFromTheSecondSaveOn) {
    cheat("new level");
    // The second tap comes while the first save is under way and must not send another request.
    play("tap dropDown1 +; tap Save; tap Save; wait 0.5");
    EXPECT_THAT(texts(), Contains("The level was saved"));
    EXPECT_EQ(requestsTo("type=save").size(), 1U);
    std::string expected = "<level num=\"1\" colorCount=\"7\" time=\"5\" moves=\"0\" score=\"5000\" "
                           "colorTargets=\"0,0,0,0,0,0,0\" dropDown=\"0\">\n";
    for (int row = 0; row < 5; ++row) {
        expected += "\t<row>1,1,1,1,1,1,1</row>\n";
    }
    EXPECT_EQ(lastSaved("levelXML"), expected + "</level>");
    EXPECT_EQ(lastSaved("levelId"), std::nullopt);

    run(1);
    save();
    EXPECT_EQ(lastSaved("levelId"), "1");
}

TEST_F(LevelEditorPlayTest, AFailedSaveSaysSoAndFreesTheButton) {
    cheat("new level");
    // Four ways to fail: no connection (status 0), a bad status, an answer that is not XML, and a
    // refusal by the server inside a good answer.
    const std::pair<WebResponse, const char*> cases[] = {
        {{0}, "error: no connection"},
        {{500, "<a/>"}, "error: status 500"},
        {{200, "<oops"}, "error: unreadable answer"},
        {{200, R"(<a status="error" msg="User is undefined!"/>)"}, "error: User is endefined!"},
    };
    for (const auto& [answer, toast] : cases) {
        intercept("type=save", {.answer = answer});
        // Each round also tests the one before: had a failure left the button blocked, this tap
        // would bring no new toast.
        play("tap Save; wait 0.5");
        EXPECT_THAT(texts(), Contains(toast));
        run(1);
        EXPECT_EQ(appData().levelID, EditingLevelData::NO_ID);
    }
}

TEST_F(LevelEditorPlayTest, ANewGridNeverTakesTheIdOfAnEarlierLevel) {
    cheat("new level");
    // The answer is held back so that the new grid is begun before the first save has its id. That
    // id belongs to the earlier level; sent with the new grid, it would overwrite that level.
    intercept("type=save", {.delay = 20'000});
    play("tap Save; key ctrl; tap new level; key ctrl; settle; wait 1.5");
    interceptor = nullptr;
    save();
    EXPECT_EQ(lastSaved("levelId"), std::nullopt);

    // Reopening the grid must not bring the earlier id back either.
    cheat("edit level");
    save();
    EXPECT_EQ(lastSaved("levelId"), std::nullopt);
}

TEST_F(LevelEditorPlayTest, APlayTestNeedsNoListAndComesBackToTheEditor) {
    cheat("new level");
    play("tap row -; tap lock");
    touch({0, 0});
    const std::string drawn = DataBaseManager::traceEditorMatrix();
    const CellContent corner = editor()->contentAt({0, 0});
    // Set as if an event level had been played before; starting a play test has to clear it.
    appData().chestEventData->isEventLevelLaunched = true;

    play("tap Play; settle");
    // One row fewer than the fresh 5, and timed because a fresh level has a time and no moves.
    EXPECT_EQ(loc()->levelHeight, 4);
    EXPECT_TRUE(loc()->isLevelForTime);
    EXPECT_FALSE(appData().chestEventData->isEventLevelLaunched);

    cheat("edit level");
    EXPECT_EQ(DataBaseManager::traceEditorMatrix(), drawn);
    EXPECT_EQ(editor()->contentAt({0, 0}), corner);
}

TEST_F(LevelEditorPlayTest, SettingsKeepToTheirRanges) {
    play("set editorLevelTime 65; set editorLevelScore 200");
    cheat("new level");
    EXPECT_THAT(texts(), Contains("1.5"));
    // Each tap pushes against a limit: the score stays at 200, the colours at 7 and the level
    // number at 1.
    play("tap score -; tap color count +; tap level -");
    EXPECT_THAT(DataBaseManager::traceEditorMatrix(), HasSubstr(R"(num="1" colorCount="7")"));
    EXPECT_EQ(appData().editorLevelScore, 200);

    const Point plus = Scene::look().placeOf("level +");
    // The number field lies midway between the two buttons; this tap gives it the keys that
    // follow.
    host().tap((plus + Scene::look().placeOf("level -")) * 0.5);
    play("key backspace; type -3");
    EXPECT_EQ(appData().editorLevelNum, 1);
    play("key backspace; type 58");
    EXPECT_EQ(appData().editorLevelNum, 58);

    // Holding the button repeats its step: 20 frames without a release take 58 to 60.
    host().point(Pointer::Action::Down, plus);
    host().runFrames(20);
    EXPECT_EQ(appData().editorLevelNum, 60);
}

TEST_F(LevelEditorPlayTest, TheListPagesAndOnlyTheLatestAnswerCounts) {
    saveLevels(13);
    play("tap Levels; settle");
    EXPECT_THAT(buttons(), IsSupersetOf({"level 1", "level 12", "1", "2", "next page"}));

    // Page 1 is asked for first but answered last. Its late answer must not replace page 2, which
    // holds only level 13, as a page takes twelve.
    intercept("pageNum=1", {.delay = 500});
    play("tap 1; tap 2; settle");
    EXPECT_THAT(buttons(), IsSupersetOf({"level 13", "previous page"}));
    EXPECT_THAT(buttons(), Not(Contains(testing::AnyOf("level 1", "next page"))));

    // "edit level" finds the listed level again, though the record holds no cells.
    play("tap level 13; tap Edit; settle");
    cheat("edit level");
    play("tap private");
    save();
    EXPECT_EQ(lastSaved("levelId"), "13");

    play("tap Levels; settle; tap private; settle; tap private; settle");
    ASSERT_EQ(appData().levelsData.size(), 1U);
    EXPECT_EQ(appData().levelsData[0].num, 13);
    EXPECT_EQ(appData().levelsData[0].version, 2);
}

TEST_F(LevelEditorPlayTest, TheListTakesOnlyWhatIsUsableFromAServer) {
    // Only the fourth record is usable: the first has no level, the second no rows and the third a
    // row of ten cells. The count is too large for 32 bits, yet the page buttons must end at 60.
    intercept("type=getAll", {.answer = WebResponse{200, R"(<a count="99999999999">
        <levelVal levelId="1" author="none"/>
        <levelVal levelId="2" author="no rows"><level num="2"/></levelVal>
        <levelVal levelId="3" author="wide"><level num="3"><row>1,1,1,1,1,1,1,1,1,1</row></level></levelVal>
        <levelVal levelId="4" author="odd"><level num="-4" colorCount="40" time="1.25">
            <row>17,1,1,-3</row><row>1</row></level></levelVal></a>)"}});
    cheat("levels");
    ASSERT_EQ(appData().levelsData.size(), 1U);
    EXPECT_EQ(appData().levelsData[0].id, 4);
    EXPECT_THAT(buttons(), Contains("60"));
    EXPECT_THAT(buttons(), Not(Contains("61")));

    // Without a network the removal fails, so the level stays and can still be edited. Its values
    // are then brought into range: number -4 becomes 1, 40 colours become 7 and the cell -3
    // becomes 0.
    play("network off; tap level -4; tap Remove; settle; tap Yes; settle; tap Edit; settle");
    EXPECT_THAT(DataBaseManager::traceEditorMatrix(),
                testing::AllOf(HasSubstr(R"(num="1" colorCount="7" time="1.25")"), HasSubstr("17,1,1,0")));
}

} // namespace
} // namespace pelmora
