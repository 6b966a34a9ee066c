#pragma once

#include "base/Diagnostics.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace pelmora {

/// Console lines with colour-named prefixes, and the developer log, which collects only in the developer mode.
class Log {
public:
    static constexpr std::string_view DEFAULT_DEV_LOG_TEXT = "● • DEV LOGS • ●";

    static inline std::string traceMessages{DEFAULT_DEV_LOG_TEXT};

    // Each writes its arguments, joined by commas, as one line.
    static void traceYellow(const auto&... pieces) { line("LOG.Y:  ", pieces...); }
    static void traceGreen(const auto&... pieces) { line("LOG.G:  ", pieces...); }
    static void traceRed(const auto&... pieces) { line("LOG.R:  ", pieces...); }
    static void traceBlue(const auto&... pieces) { line("LOG.B:  ", pieces...); }
    static void traceTemp(const auto&... pieces) { line("LOG.D:  ", pieces...); }
    static void traceError(const auto&... pieces) { line(isGameOnDevPC() ? "LOG.R:  " : "", pieces...); }

    static void dev(std::string_view message, bool newLine = true);
    static void build(std::string_view message);
    static void timePassed(std::string_view message, std::string_view className = {});
    static void showDevDialog(std::string_view message = {});
    static void logPrivacySettings();
    static void logPlayerData();
    static void clearDevLogsFirstLine();
    static void clearDevLogs();

private:
    static bool isGameOnDevPC();

    static std::string textOf(std::nullptr_t) { return {}; }
    static std::string textOf(const auto& piece) { return fmt::format("{}", piece); }

    static void line(std::string_view prefix, const auto&... pieces) {
        const std::initializer_list<std::string> texts{textOf(pieces)...};
        trace(fmt::format("{}{}", prefix, fmt::join(texts, ",")));
    }
};

/// The qualified name of a class, as a report shows it: `classNameOf(typeid(*dialog))`.
std::string classNameOf(const std::type_info& type);

} // namespace pelmora
