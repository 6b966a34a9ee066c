/*
 * Turns the program's arguments into a `CommandLine` and finds the default folder for saved data.
 * The option callbacks run inside `app.parse` and write straight into the result, and their
 * helpers throw errors that name the option or file at fault.
 */
#include "desktop/CommandLine.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace pelmora {

namespace {

constexpr int SHORTEST_SIDE = 180;
constexpr int LONGEST_SIDE = 4096;

SurfaceSize sizeFrom(const std::string& text) {
    const auto sides = split(text, "x");
    const SurfaceSize size{parseInt(sides.front()), parseInt(sides.back())};
    // "540" gives a single piece that serves as both sides, so the count is checked too. A side
    // that is no number reads as 0 and fails the lower limit. Squares pass, and as width is at
    // most height, two limits cover both sides.
    if (sides.size() != 2 || size.width < SHORTEST_SIDE || size.width > size.height || size.height > LONGEST_SIDE) {
        throw std::runtime_error(
            fmt::format("--size: '{}' is no portrait size such as 540x960, with sides from {} to {}", text,
                        SHORTEST_SIDE, LONGEST_SIDE));
    }
    return size;
}

Settings settingsFrom(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    try {
        return parseSettings(text.str());
    } catch (const std::exception& error) {
        // A parse error alone would not tell which file it came from.
        throw std::runtime_error(path + ": " + error.what());
    }
}

} // namespace

std::optional<CommandLine> CommandLine::parse(int argc, const char* const* argv, const std::string& description,
                                              const std::function<void(CLI::App&)>& addMoreOptions) {
    CommandLine line;
    CLI::App app(description);
    app.set_version_flag("--version", "Pelmora " PELMORA_VERSION);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { line.size = sizeFrom(text); }, "The screen's size in pixels")
        ->option_text("WxH");
    app.add_option("--data-dir", line.dataFolder, "Where progress is kept")->option_text("DIR");
    app.add_option_function<std::string>(
           "--settings", [&](const std::string& path) { line.settings = settingsFrom(path); },
           "A JSON file of addresses, ids and keys")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    app.add_flag("--dev", line.isDeveloper, "Adds the developer overlay");
    if (addMoreOptions) {
        // Extra options must be registered before parsing, or they would be refused as unknown.
        addMoreOptions(app);
    }
    try {
        // Requests for help or the version arrive as `CLI::Success`: `exit` prints the text and
        // the caller gets no command line. Real errors pass through to the caller.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    }
    return line;
}

std::filesystem::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative path is ignored and HOME decides, so HOME may be unset only when this one is
    // absolute.
    if (data != nullptr && data[0] == '/') {
        return std::filesystem::path(data) / "pelmora";
    }
    if (home == nullptr) {
        throw std::runtime_error("HOME is not set; name a folder with --data-dir");
    }
    return std::filesystem::path(home) / ".local/share/pelmora";
}

} // namespace pelmora
