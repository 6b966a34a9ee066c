/*
 * Gives the asset tools their helpers for files, text and threads, which share no state with each
 * other. Failures surface as exceptions: file faults name the file in a SourceError, while
 * parseNumber throws std::invalid_argument and leaves the place to its caller. runInParallel
 * blocks until its workers have ended.
 */
#include "Support.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

namespace pelmora::assets {

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw SourceError(file.string(), "cannot be read");
    }
    std::string bytes(std::filesystem::file_size(file), '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    // The draft has the thread's id in its name, so threads writing the same file do not mix their
    // bytes, and the rename swaps in a finished file at once.
    const Path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so the check below also sees a failure of the last write.
    stream.close();
    if (!stream) {
        std::filesystem::remove(draft);
        throw SourceError(file.string(), "cannot be written");
    }
    std::filesystem::rename(draft, file);
}

std::vector<Path> filesIn(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::string digest(std::string_view bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return text.get();
}

double parseNumber(std::string_view text) {
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    const char* const last = digits.data() + digits.size();
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // from_chars stops at the first character that does not fit and accepts `inf` and `nan`, so
    // `3px` and `inf` are both caught here.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("'{}' is not a number", text));
    }
    return value;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Empty parts are kept: `a,,b` gives three parts, a trailing separator adds an empty one, and
    // empty text gives one empty part.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

void runInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    std::exception_ptr failure;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                jobs[index]();
            } catch (...) {
                const std::scoped_lock lock(mutex);
                failure = failure ? failure : std::current_exception();
                // Ends the handing out of jobs; those already running finish, and the first
                // failure is the one kept.
                next = jobs.size();
            }
        }
    };
    std::vector<std::jthread> workers(std::min<size_t>(jobs.size(), std::max(1U, std::thread::hardware_concurrency())));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
    // Destroying a jthread joins it, so failure can be read without the lock after this.
    workers.clear();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace pelmora::assets
