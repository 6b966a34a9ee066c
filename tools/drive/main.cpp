/*
 * Runs the game headless from the command line and feeds it commands, one per line, from a file or
 * standard input. drive() parses the options, builds the host, sets its clock, starts the game and
 * only then gives the driver the script. Each answer goes to standard output as JSON; an answer
 * with an error turns the exit code into a failure.
 */
#include "game/app/Main.h"

#include "base/Text.h"
#include "desktop/CommandLine.h"
#include "desktop/CurlWeb.h"
#include "driver/Driver.h"
#include "headless/HeadlessHost.h"
#include "host/DiskStorage.h"
#include "platform/Dates.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace pelmora {
namespace {

/// With a real server, simulated time passes no faster than real time while an answer is awaited.
constexpr Milliseconds NETWORK_WAIT_PER_FRAME = 16;

struct DriveOptions {
    HeadlessOptions host;
    std::string now;
    std::string script;

    void addTo(CLI::App& app) {
        app.add_option("script", script, "A file of commands; standard input when left out")->check(CLI::ExistingFile);
        app.add_option("--seed", host.seed, "Seeds the randomness")->option_text("N");
        app.add_option("--now", now, "The wall clock at the start")->option_text("ISO-8601");
        app.add_option("--language", host.language, "The device's language")->option_text("CODE");
        app.footer("Without --data-dir nothing is kept.\n\n" + Driver::help());
    }
};

HeadlessOptions hostOptionsFor(const CommandLine& line, HeadlessOptions options) {
    if (line.size) {
        options.width = line.size->width;
        options.height = line.size->height;
    }
    if (!line.dataFolder.empty()) {
        options.storage = std::make_shared<DiskStorage>(line.dataFolder);
    }
    options.settings = line.settings;
    options.network = std::make_unique<CurlWeb>(CurlOptions{.waitPerFrame = NETWORK_WAIT_PER_FRAME});
    return options;
}

void setClock(SimulatedTime& time, const std::string& text) {
    const auto moment = parseIsoDate(text);
    if (!moment) {
        throw std::runtime_error("--now: '" + text + "' is no date such as 2025-06-16T10:00:00Z");
    }
    // moveClock() takes a shift, not a moment: with the clock at 09:00, asking for 10:00 passes
    // one hour.
    time.moveClock(*moment - time.now());
}

bool runScript(Driver& driver, std::istream& script) {
    bool isGood = true;
    for (std::string line; std::getline(script, line);) {
        if (!trim(line).empty() && !trim(line).starts_with('#')) {
            // An error does not stop the script: the later commands still run, and the failure is
            // remembered for the return value.
            const Value answer = driver.answer(line);
            isGood = isGood && answer["error"].isNull();
            // endl flushes, so a program that talks to this one through pipes gets each answer
            // before it sends the next command.
            std::cout << toJson(answer) << std::endl;
        }
    }
    return isGood;
}

int drive(int argc, char** argv) {
    DriveOptions options;
    const auto line = CommandLine::parse(argc, argv, "Plays Pelmora without a window, one command a line.",
                                         [&](CLI::App& app) { options.addTo(app); });
    // No command line means that there is nothing to play, which is not a failure.
    if (!line) {
        return EXIT_SUCCESS;
    }
    HeadlessHost host(hostOptionsFor(*line, std::move(options.host)));
    // The clock is set before the game exists, so the game starts at the chosen time.
    if (!options.now.empty()) {
        setClock(host.time(), options.now);
    }
    const auto game = make<Main>(GameOptions{.hasDeveloperOverlay = line->isDeveloper});
    Driver driver(host);
    std::ifstream file(options.script);
    return runScript(driver, options.script.empty() ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace pelmora

int main(int argc, char** argv) {
    try {
        return pelmora::drive(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "pelmora-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
