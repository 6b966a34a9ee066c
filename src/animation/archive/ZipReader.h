#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pelmora {

/// One file of an archive.
struct ZipEntry {
    std::string name;
    std::string bytes;
};

/// How much of an archive's own bytes has been read.
struct ZipProgress {
    std::size_t bytesRead = 0;
    std::size_t bytesTotal = 0;
};

/// A few kilobytes can unpack to gigabytes.
constexpr std::size_t MAX_UNPACKED_SIZE = std::size_t{128} << 20U;

/// Hands over the entries of a zip archive in their order. Throws for a damaged archive, and for one whose entries
/// together unpack to more than `maxUnpackedSize`.
void readZip(std::string_view archive, const std::function<void(ZipEntry, ZipProgress)>& onEntry,
             std::size_t maxUnpackedSize = MAX_UNPACKED_SIZE);

} // namespace pelmora
