#pragma once

#include "platform/Settings.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace CLI {
class App;
}

namespace pelmora {

struct SurfaceSize {
    int width = 0;
    int height = 0;
};

/// The options of the game, which the driver takes too.
struct CommandLine {
    std::optional<SurfaceSize> size;
    std::filesystem::path dataFolder; ///< Empty when none was given.
    Settings settings;
    bool isDeveloper = false;

    /// Nothing after `--help` or `--version`, which it answers. Throws, with one line to show, for anything wrong.
    static std::optional<CommandLine> parse(int argc, const char* const* argv, const std::string& description,
                                            const std::function<void(CLI::App&)>& addMoreOptions = nullptr);
};

/// "pelmora" in the XDG data folder.
std::filesystem::path defaultDataFolder();

} // namespace pelmora
