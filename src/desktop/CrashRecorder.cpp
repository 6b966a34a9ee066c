#include "desktop/CrashRecorder.h"

#include "standins/StandInDevice.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>

namespace pelmora {

namespace {

struct Cause {
    int signal;
    std::string_view heading; ///< The name and the reason, a line each.
    struct sigaction previous {};
};

std::array<Cause, 5> causes{{
    {SIGSEGV, "SIGSEGV\nInvalid memory access\n"},
    {SIGBUS, "SIGBUS\nBus error\n"},
    {SIGFPE, "SIGFPE\nArithmetic error\n"},
    {SIGILL, "SIGILL\nIllegal instruction\n"},
    {SIGABRT, "SIGABRT\nAborted\n"},
}};

std::string reportPath;
std::array<void*, 64> frames;

/// Allocates nothing: the heap may be what broke.
void onCrash(int signal) {
    const Cause& cause = *std::ranges::find(causes, signal, &Cause::signal);
    const int file = ::open(reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0 && ::write(file, cause.heading.data(), cause.heading.size()) > 0) {
        ::backtrace_symbols_fd(frames.data(), ::backtrace(frames.data(), frames.size()), file);
    }
    ::sigaction(signal, &cause.previous, nullptr);
    std::raise(signal);
}

} // namespace

CrashRecorder::CrashRecorder(const std::filesystem::path& dataFolder) {
    reportPath = dataFolder / StandInDevice::CRASH_FILE;

    // Its first call loads a library, which a signal handler must not do.
    ::backtrace(frames.data(), 1);

    struct sigaction action {};
    action.sa_handler = onCrash;
    for (Cause& cause : causes) {
        ::sigaction(cause.signal, &action, &cause.previous);
    }
}

CrashRecorder::~CrashRecorder() {
    for (const Cause& cause : causes) {
        ::sigaction(cause.signal, &cause.previous, nullptr);
    }
}

} // namespace pelmora
