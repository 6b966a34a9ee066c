#pragma once

#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

namespace pelmora {

class LevelRunner;

/// Shares jobs out among processes, since each can hold only one game, and shows their progress.
class Workers {
public:
    explicit Workers(int processCount) : _processCount(processCount) {}

    /// The results of `job(runner, index)` for every index below `count`. Throws if a process fails.
    template <class Job, class Result = std::invoke_result_t<Job, LevelRunner&, std::size_t>>
    std::vector<Result> map(std::string_view label, std::size_t count, Job job) const {
        static_assert(std::is_trivially_copyable_v<Result>);
        std::vector<Result> results(count);
        run(label, count, sizeof(Result), results.data(), [&](LevelRunner& runner, std::size_t index, void* slot) {
            const Result result = job(runner, index);
            std::memcpy(slot, &result, sizeof result);
        });
        return results;
    }

private:
    using RawJob = std::function<void(LevelRunner&, std::size_t index, void* slot)>;

    void run(std::string_view label, std::size_t count, std::size_t slotSize, void* results, const RawJob& job) const;

    int _processCount;
};

} // namespace pelmora
