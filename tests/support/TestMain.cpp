/*
 * Runs all tests, with a listener that resets the program's global state after each, when the
 * test's fixture is already gone.
 */
#include "base/Diagnostics.h"
#include "base/Object.h"

#include <gtest/gtest.h>

namespace {

/// Keeps one test's leavings from the next.
class Sweeper : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        pelmora::releaseParked();
        pelmora::clearProblems();
        pelmora::setConsole(nullptr);
        pelmora::setUncaughtErrorHandler(nullptr);
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of an appended listener, hence the release.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<Sweeper>().release());
    return RUN_ALL_TESTS();
}
