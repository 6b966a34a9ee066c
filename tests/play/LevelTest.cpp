/*
 * Plays the first level through driver commands, one swap by hand and the rest by autoplay,
 * checking the board's state after each.
 */
#include "support/PlayTest.h"

namespace pelmora {
namespace {

using LevelTest = PlayTest;

TEST_F(LevelTest, TheDriverPlaysTheFirstLevelByHandAndThenByTheBot) {
    launch();
    EXPECT_EQ(Driver(host()).answer("cell 0 0")["error"], "no level is being played");
    play("level 1; swap 2 2 2 3; settle; cell 2 3; cell 3 3; wait 0.7");
    Value board = state()["board"];
    EXPECT_EQ(board["score"], 60);
    // The pair is progress and goal: 3 of 9 after one swap.
    EXPECT_EQ(board["goals"]["Tile4"], (Value::List{3, 9}));
    EXPECT_EQ(board["won"], false);
    EXPECT_LE(state()["drawCalls"].asInt(), 16);

    play("autoplay");
    EXPECT_EQ(state()["board"]["won"], true);
}

} // namespace
} // namespace pelmora
