#pragma once

#include <filesystem>

namespace pelmora {

/// While it lives, a crash leaves a report with its call stack in the data folder, for the next start to find. The
/// program then dies as it would have. There is one at a time.
class CrashRecorder {
public:
    explicit CrashRecorder(const std::filesystem::path& dataFolder);
    CrashRecorder(const CrashRecorder&) = delete;
    CrashRecorder& operator=(const CrashRecorder&) = delete;
    ~CrashRecorder();
};

} // namespace pelmora
