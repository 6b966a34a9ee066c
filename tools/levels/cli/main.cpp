/*
 * Turns a command line into one run of a level command. Parsing fills the shared options, and the
 * callback of the chosen subcommand hands them to its function and keeps the faults that come
 * back. Those faults, or the text of an exception, go to stderr, and the exit status is a failure
 * unless the list is empty.
 */
#include "levels/Commands.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

int main(int argc, char** argv) {
    using namespace pelmora;
    LevelsOptions options;
    // hardware_concurrency() gives 0 when the number is unknown.
    options.processes = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::vector<std::string> faults;

    CLI::App program("Makes, tunes and checks the levels of Pelmora. Run it from the project's root.");
    // Subcommands inherit these settings when they are added, so this comes first. Fallthrough
    // lets the shared options stand after the command, as in `tune 7 --plays 50`.
    program.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    program.add_option("--file", options.file, "The levels file");
    program.add_option("-j,--processes", options.processes, "How many play at once")->check(CLI::PositiveNumber);
    program.add_option("--plays", options.plays, "Plays of each level")->check(CLI::PositiveNumber);

    const auto command = [&](const char* name, const char* help, auto run) {
        // `run` is copied, as the parameter is gone by the time parsing calls the callback.
        return program.add_subcommand(name, help)->callback([&, run] { faults = run(options); });
    };
    CLI::App* generate = command("generate", "Replace every level after the hand-made ones", generateLevels);
    CLI::App* tune = command("tune", "Set the limit and the score of levels", tuneLevels);
    CLI::App* measure = command("measure", "Play levels and update the measured table and its chart", measureLevels);
    CLI::App* sheet = command("sheet", "Draw a contact sheet of boards", drawLevels);
    command("check", "Check the whole file against the rules", checkLevels);

    generate->add_option("--seed", options.seed, "The same seed gives the same levels");
    measure->add_option("--seed", options.seed, "Another seed gives other plays")->check(CLI::Range(1, 65535));
    measure->add_option("--table", options.table, "The measured table");
    measure->add_option("--chart", options.chart, "Its chart");
    sheet->add_option("-o,--output", options.sheet, "The SVG file");
    for (CLI::App* chooser : {tune, measure, sheet}) {
        chooser->add_option("levels", options.levels, "Numbers and ranges, such as 7 31-100")
            ->required(chooser == tune);
    }

    try {
        // The macro itself returns from main for help and wrong usage.
        CLI11_PARSE(program, argc, argv);
    } catch (const std::exception& error) {
        faults.emplace_back(error.what());
    }
    for (const std::string& fault : faults) {
        fmt::print(stderr, "{}\n", fault);
    }
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
