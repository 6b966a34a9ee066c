#pragma once

#include "driver/Driver.h"
#include "support/GameTest.h"

namespace pelmora {

/// A whole game, played with the driver's commands.
///
///     launch();
///     play("settle; tap Play; settle");
///     EXPECT_EQ(screenName(), "storyScreen");
class PlayTest : public GameTest {
protected:
    /// Runs commands that are separated by ";" or line breaks. Throws, naming the command, at the first that fails.
    void play(std::string_view script);

    /// The answer to `state`.
    Value state();

    std::string screenName() { return state()["screen"].asText().value_or(""); }
    std::vector<std::string> dialogs() { return textsOf(state()["dialogs"]); }
    std::vector<std::string> buttons() { return textsOf(state()["buttons"]); }
    std::vector<std::string> texts() { return textsOf(state()["texts"]); }

private:
    static std::vector<std::string> textsOf(const Value& list);
};

} // namespace pelmora
