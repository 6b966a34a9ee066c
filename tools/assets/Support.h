#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::assets {

using Path = std::filesystem::path;

/// A fault in the content, reported with the file (and line or picture) that holds it.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& fault) : std::runtime_error(place + ": " + fault) {}
};

std::string readFile(const Path& file);

/// Replaces the file in one step, so that other builds sharing the folder never see half of it.
void writeFile(const Path& file, std::string_view bytes);

/// The files of a folder that have the extension, sorted; none when there is no such folder.
std::vector<Path> filesIn(const Path& folder, std::string_view extension);

/// A hexadecimal fingerprint of the bytes.
std::string digest(std::string_view bytes);

/// Reads a whole text as a finite number, or throws std::invalid_argument.
double parseNumber(std::string_view text);

std::vector<std::string> split(std::string_view text, char separator);

/// Runs the jobs on all cores. The first failure is thrown again once the running jobs have ended.
void runInParallel(const std::vector<std::function<void()>>& jobs);

} // namespace pelmora::assets
