/*
 * Unpacks a zip archive held in memory by giving minizip file functions that work on a string
 * view. `readZip` opens the archive, visits the entries in order and passes each on, fully
 * unpacked, before it touches the next. One byte budget is shared by all entries, and any failure
 * ends the walk with an exception.
 */
#include "animation/archive/ZipReader.h"

#include <fmt/format.h>
#include <minizip/unzip.h>

#include <memory>
#include <stdexcept>

namespace pelmora {

namespace {

/// Bytes in memory that minizip reads as a file.
struct MemoryFile {
    // Not owned: the archive must outlive this object.
    std::string_view bytes;
    // Stays between 0 and the size of `bytes`; `seek` and `copy` rely on that.
    std::size_t position = 0;

    static MemoryFile& of(voidpf stream) { return *static_cast<MemoryFile*>(stream); }

    // Near the end it returns fewer bytes than asked: with 10 bytes, position 8 and size 4, it
    // copies 2 and stops at 10.
    static uLong read(voidpf /*opaque*/, voidpf stream, void* buffer, uLong size) {
        MemoryFile& file = of(stream);
        const std::size_t count = file.bytes.copy(static_cast<char*>(buffer), size, file.position);
        file.position += count;
        return count;
    }

    static long seek(voidpf /*opaque*/, voidpf stream, ZPOS64_T offset, int origin) {
        MemoryFile& file = of(stream);
        const std::size_t base = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                                 : origin == ZLIB_FILEFUNC_SEEK_CUR ? file.position
                                                                    : file.bytes.size();
        // Compares with the space left instead of adding, since a huge offset could wrap the sum.
        // With 100 bytes and base 90, offset 10 is accepted and 11 is refused, leaving the
        // position as it was. From the end only offset 0 fits.
        if (offset > file.bytes.size() - base) {
            return -1;
        }
        file.position = base + offset;
        return 0;
    }

    // `opaque` is this object, and opening returns it as the stream, so it must stay at its
    // address while the archive is open.
    zlib_filefunc64_def functions() {
        return {.zopen64_file = [](voidpf opaque, const void*, int) { return opaque; },
                .zread_file = read,
                .ztell64_file = [](voidpf, voidpf stream) -> ZPOS64_T { return of(stream).position; },
                .zseek64_file = seek,
                .zclose_file = [](voidpf, voidpf) { return 0; },
                .zerror_file = [](voidpf, voidpf) { return 0; },
                .opaque = this};
    }
};

struct ZipCloser {
    void operator()(unzFile zip) const { unzClose(zip); }
};

void check(bool isFine, std::string_view part) {
    if (!isFine) {
        throw std::runtime_error(fmt::format("The zip archive is damaged: cannot read {}", part));
    }
}

// Asks twice: first for the length of the name, then for the name itself in a string of just that
// size.
ZipEntry readCurrentEntry(unzFile zip, std::size_t room) {
    unz_file_info64 info{};
    check(unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK, "an entry");
    ZipEntry entry{std::string(info.size_filename, '\0')};
    check(unzGetCurrentFileInfo64(zip, nullptr, entry.name.data(), entry.name.size(), nullptr, 0, nullptr, 0) == UNZ_OK,
          "an entry's name");
    // Tested before the resize, so an oversized declaration allocates nothing.
    if (info.uncompressed_size > room) {
        throw std::runtime_error(fmt::format("The zip archive unpacks to too many bytes at '{}'", entry.name));
    }
    // No more is ever unpacked than the entry declares, and the checksum is tested on closing.
    entry.bytes.resize(info.uncompressed_size);
    const auto size = static_cast<unsigned>(entry.bytes.size());
    check(unzOpenCurrentFile(zip) == UNZ_OK, entry.name);
    // Both a short read and a negative error code differ from `size`. An empty entry reads 0 bytes
    // and passes.
    check(unzReadCurrentFile(zip, entry.bytes.data(), size) == static_cast<int>(size), entry.name);
    check(unzCloseCurrentFile(zip) == UNZ_OK, entry.name);
    return entry;
}

} // namespace

void readZip(std::string_view archive, const std::function<void(ZipEntry, ZipProgress)>& onEntry,
             std::size_t maxUnpackedSize) {
    // The order of these three matters: `zip` is destroyed first, and closing it still uses
    // `file`.
    MemoryFile file{archive};
    zlib_filefunc64_def functions = file.functions();
    const std::unique_ptr<void, ZipCloser> zip(unzOpen2_64("", &functions));
    unz_global_info64 info{};
    check(zip && unzGetGlobalInfo64(zip.get(), &info) == UNZ_OK, "its directory");

    std::size_t room = maxUnpackedSize;
    for (ZPOS64_T index = 0; index < info.number_entry; ++index) {
        check((index == 0 ? unzGoToFirstFile(zip.get()) : unzGoToNextFile(zip.get())) == UNZ_OK, "its directory");
        ZipEntry entry = readCurrentEntry(zip.get(), room);
        // Cannot wrap, because the entry was checked against `room`. With a budget of 100, an
        // entry of 60 leaves 40, and a following one of 50 throws.
        room -= entry.bytes.size();
        // The last entry reports the full size, since the position after it need not be the end of
        // the archive.
        onEntry(std::move(entry), {index + 1 == info.number_entry ? archive.size() : file.position, archive.size()});
    }
}

} // namespace pelmora
