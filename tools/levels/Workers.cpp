/*
 * Spreads numbered jobs over forked processes and gathers their results in shared memory. The
 * children draw job numbers from a common counter, so a slow job holds up only its own worker. The
 * parent meanwhile reports progress, and copies the slots to the caller only once all jobs are
 * done.
 */
#include "levels/Workers.h"

#include "base/Diagnostics.h"
#include "bot/LevelRunner.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace pelmora {

namespace {

constexpr std::chrono::milliseconds PROGRESS_INTERVAL{250};

/// Zeroed memory that forked processes have in common.
template <class T>
auto sharedMemory(std::size_t count) {
    // No constructor runs here, so T must be usable as zero bytes. The deleter keeps the size
    // because munmap needs it.
    const std::size_t size = count * sizeof(T);
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::runtime_error("no shared memory");
    }
    return std::shared_ptr<T>(static_cast<T*>(memory), [size](T* start) { munmap(start, size); });
}

struct Counters {
    std::atomic<std::size_t> taken;
    std::atomic<std::size_t> done;
};

/// Runs the work in a new process.
void spawn(const std::function<void()>& work) {
    const pid_t process = fork();
    if (process < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (process == 0) {
        try {
            work();
            // Ends the child here, so that it never returns into the parent's loop or runs its
            // exit handlers.
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(EXIT_FAILURE);
        }
    }
}

} // namespace

void Workers::run(std::string_view label, std::size_t count, std::size_t slotSize, void* results,
                  const RawJob& job) const {
    if (count == 0) {
        return;
    }
    const auto counters = sharedMemory<Counters>(1);
    const auto slots = sharedMemory<std::byte>(count * slotSize);
    // Children inherit unflushed buffers and could print their contents again.
    std::fflush(nullptr);
    for (std::size_t worker = 0; worker < std::min<std::size_t>(_processCount, count); ++worker) {
        spawn([&] {
            setConsole([](std::string_view) {});
            LevelRunner runner;
            for (std::size_t index = counters->taken++; index < count; index = counters->taken++) {
                job(runner, index, slots.get() + index * slotSize);
                ++counters->done;
            }
        });
    }

    // waitpid gives 0 while children still run, a process id for each that ended, and -1 when none
    // is left. Exit codes are ignored, as a failed job shows in `done` falling short.
    for (pid_t ended = 0; ended >= 0; ended = waitpid(-1, nullptr, WNOHANG)) {
        if (ended == 0) {
            std::this_thread::sleep_for(PROGRESS_INTERVAL);
        }
        fmt::print(stderr, "\r{}: {} of {}", label, counters->done.load(), count);
    }
    fmt::print(stderr, "\n");
    if (counters->done != count) {
        throw std::runtime_error("a worker process failed");
    }
    std::memcpy(results, slots.get(), count * slotSize);
}

} // namespace pelmora
