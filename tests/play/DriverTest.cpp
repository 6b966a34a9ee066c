/*
 * Checks that the driver answers each bad command with a reason of its own, and that a saved value
 * outlives a restart.
 */
#include "support/PlayTest.h"

namespace pelmora {
namespace {

using DriverTest = PlayTest;

TEST_F(DriverTest, SaysWhyACommandCannotBeDoneAndGoesOn) {
    launch();
    play("settle");
    Driver driver(host());
    for (const auto& [command, error] : std::map<std::string, std::string>{
             {"fly", "unknown command 'fly'"},
             {"wait", "an argument is missing"},
             {"wait soon", "'soon' is no number"},
             {"tap Nothing here", "no button 'Nothing here' is showing"},
             {"choose 1", "no open sheet has an option 1"},
             {"set diamondCount {", "'{' is not JSON"},
         }) {
        EXPECT_EQ(driver.answer(command)["error"], error);
    }
    // A write after six refused commands shows that the refusals left the game usable; 77 must
    // then come back from the save.
    play("set bomb1Count 77");
    restart();
    EXPECT_EQ(state()["save"]["bomb1Count"], 77);
    EXPECT_EQ(screenName(), "mainMenu");
}

} // namespace
} // namespace pelmora
