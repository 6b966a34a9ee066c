/*
 * Turns a script into driver commands and stops at the first that answers with an error. Each call
 * makes a new driver on the fixture's host, so progress lives in the game and not in the driver.
 */
#include "support/PlayTest.h"

#include "base/Text.h"

namespace pelmora {

void PlayTest::play(std::string_view script) {
    Driver driver(host());
    // Line breaks become ";" first, so "settle;\ntap Play" gives an empty piece between its two
    // commands, which is skipped below.
    for (const std::string& command : split(replaceAll(script, "\n", ";"), ";")) {
        if (trim(command).empty()) {
            continue;
        }
        if (const auto error = driver.answer(command)["error"].asText()) {
            throw std::runtime_error(fmt::format("{}: {} (screen {}, dialogs [{}], buttons [{}])", trim(command),
                                                 *error, screenName(), fmt::join(dialogs(), ", "),
                                                 fmt::join(buttons(), ", ")));
        }
    }
}

Value PlayTest::state() {
    return Driver(host()).run("state");
}

std::vector<std::string> PlayTest::textsOf(const Value& list) {
    std::vector<std::string> texts;
    for (const Value& item : *list.asList()) {
        texts.push_back(item.asText().value());
    }
    return texts;
}

} // namespace pelmora
