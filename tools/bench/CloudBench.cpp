/*
 * Measures how long syncing scores with the cloud holds up a frame, on a headless host. A first
 * sync starts from a score for each level; each iteration then wipes the local progress and syncs
 * again, so the scores have to come back from the account. Counters give the longest frames and
 * the saves per iteration.
 */
#include "bot/LevelRunner.h"
#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/cloud/CloudManager.h"
#include "headless/HeadlessHost.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace pelmora {
namespace {

/// Gives the longest frame in milliseconds, the embedded server's work included.
double runSync(HeadlessHost& host) {
    double longest = 0;
    // sync() must leave a request pending, or the loop ends at once with 0.
    cloudManager().sync();
    while (host.web().hasPendingRequests()) {
        const auto start = std::chrono::steady_clock::now();
        host.runFrames(1);
        const std::chrono::duration<double, std::milli> frame = std::chrono::steady_clock::now() - start;
        longest = std::max(longest, frame.count());
    }
    return longest;
}

/// A device without progress syncs with an account that has won every level.
void RestoreEveryScore(benchmark::State& state) {
    LevelRunner runner;
    AppData& data = appData();
    for (int level = 1; level <= SavedData::LEVEL_COUNT; ++level) {
        data.scores.setOfLevel(level, 5000 + level);
    }
    state.counters["upload_frame_ms"] = runSync(runner.host());

    const auto& store = dynamic_cast<MemoryStore&>(platform().storage->openStore(AppData::STORE_NAME));
    // Read after the first sync, so that the writes up to here are not counted.
    const int writesBefore = store.flushCount;
    double longest = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        data.scores.clear();
        data.stars.clear();
        data.maxUploadedLevel = 0;
        longest = std::max(longest, runSync(runner.host()));
    }
    // Checks what the last iteration left behind: without this, a sync that brings nothing back
    // would pass as a fast one.
    if (data.maxUploadedLevel != SavedData::LEVEL_COUNT || data.scores.ofLevel(SavedData::LEVEL_COUNT) == 0) {
        state.SkipWithError("the scores were not restored");
    }
    state.counters["longest_frame_ms"] = longest;
    // 40 writes over 10 iterations are shown as 4.
    state.counters["save_writes"] =
        benchmark::Counter(store.flushCount - writesBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(RestoreEveryScore)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace pelmora
