/*
 * Routes the console into a list of lines for as long as the object lives, so that a test can
 * search what was printed.
 */
#pragma once

#include "base/Diagnostics.h"

#include <algorithm>

namespace pelmora {

/// Collects the console's lines while it lives.
class ConsoleRecorder {
public:
    ConsoleRecorder() {
        setConsole([this](std::string_view line) { lines.emplace_back(line); });
    }

    // The console's handler holds this object's address, so a copy would not receive any lines.
    ConsoleRecorder(const ConsoleRecorder&) = delete;
    ConsoleRecorder& operator=(const ConsoleRecorder&) = delete;
    ~ConsoleRecorder() { setConsole(nullptr); }

    [[nodiscard]] bool has(std::string_view part) const {
        return std::ranges::any_of(lines, [part](const auto& line) { return line.find(part) != std::string::npos; });
    }

    std::vector<std::string> lines;
};

} // namespace pelmora
