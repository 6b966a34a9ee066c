/*
 * Aborts a process while a crash recorder is active and checks the report left on disk.
 */
#include "desktop/CrashRecorder.h"

#include "host/DiskFolder.h"
#include "standins/StandInDevice.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>

namespace pelmora {
namespace {

TEST(CrashRecorderDeathTest, LeavesAReportAndLetsTheProgramDie) {
    const TemporaryFolder folder;
    const CrashRecorder recorder(folder.path());
    // The abort happens in a child process, so the report can reach this one only through the
    // folder.
    EXPECT_EXIT(std::abort(), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(DiskFolder(folder.path()).read(StandInDevice::CRASH_FILE).value_or(""),
                testing::ContainsRegex("^SIGABRT\nAborted\n.*0x"));
}

} // namespace
} // namespace pelmora
