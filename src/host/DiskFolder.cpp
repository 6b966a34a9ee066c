/*
 * Works on files below one root. Each operation sends its paths through `resolve`, where a refused
 * path turns into an empty one that the system calls then reject. Writing goes through a draft,
 * which is synced and then renamed over the target, so an interrupted write leaves the old content
 * in place.
 */
#include "host/DiskFolder.h"

#include "host/FileHandle.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

namespace pelmora {

namespace {

namespace fs = std::filesystem;

bool writeAndSync(const fs::path& path, std::string_view bytes) {
    const FileHandle file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // A write may take only part of the bytes, so the rest is sent again; an interrupted one
    // returns -1 and counts as 0 bytes taken.
    while (file.isOpen() && !bytes.empty()) {
        const ssize_t written = ::write(file.descriptor(), bytes.data(), bytes.size());
        if (written <= 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    // Synced before the caller renames it, or the new name could reach the disk ahead of the
    // content.
    return file.isOpen() && ::fsync(file.descriptor()) == 0;
}

/// Makes a folder and those that lead to it, each new one the user's alone.
void makeFolders(const fs::path& folder) {
    std::error_code error;
    // The recursion stops at the first folder that exists, or at the bare root.
    if (folder.has_relative_path() && !fs::is_directory(folder, error)) {
        makeFolders(folder.parent_path());
        ::mkdir(folder.c_str(), S_IRWXU);
    }
}

bool renameAndSync(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    // Not every file system can sync a folder, and the rename stands either way.
    ::fsync(FileHandle(to.parent_path(), O_RDONLY | O_DIRECTORY).descriptor());
    return true;
}

std::optional<Milliseconds> timeOf(const fs::path& path, unsigned kind) {
    struct statx facts {};
    // The call can succeed on a file system without creation times; the clear bit then tells that
    // the field holds no time.
    if (::statx(AT_FDCWD, path.c_str(), 0, kind, &facts) != 0 || (facts.stx_mask & kind) == 0) {
        return std::nullopt;
    }
    const statx_timestamp& time = kind == STATX_BTIME ? facts.stx_btime : facts.stx_mtime;
    return time.tv_sec * 1000 + time.tv_nsec / 1'000'000;
}

} // namespace

fs::path programFile() {
    return fs::read_symlink("/proc/self/exe");
}

fs::path DiskFolder::resolve(const std::string& path) const {
    const fs::path relative(path);
    // An absolute path would replace the root when joined, and a zero byte would cut the path
    // short in system calls. `..` is compared by whole parts, so `a/../b` is refused and `a..b` is
    // not.
    const bool leaves = relative.is_absolute() || path.find('\0') != std::string::npos ||
                        std::find(relative.begin(), relative.end(), "..") != relative.end();
    return leaves ? fs::path() : _root / relative;
}

bool DiskFolder::exists(const std::string& path) const {
    std::error_code error;
    return fs::exists(resolve(path), error);
}

std::optional<std::string> DiskFolder::read(const std::string& path) const {
    std::error_code error;
    // A missing file gives an error here, whereas an empty one goes on and yields an empty string.
    const auto size = fs::file_size(resolve(path), error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream file(resolve(path), std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> DiskFolder::list(const std::string& path) const {
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(resolve(path), error)) {
        if (entry.is_regular_file(error)) {
            paths.push_back(entry.path().lexically_relative(_root).generic_string());
        }
    }
    // The file system lists entries in no set order.
    std::ranges::sort(paths);
    return paths;
}

bool DiskFolder::write(const std::string& path, std::string_view bytes) {
    const fs::path target = resolve(path);
    // Catches a refused path, and also an empty one or `a/`, which name no file.
    if (!target.has_filename()) {
        return false;
    }
    makeFolders(target.parent_path());
    // Lies beside the target, so that the rename stays within one file system.
    const fs::path draft = target.string() + ".new";
    if (writeAndSync(draft, bytes) && renameAndSync(draft, target)) {
        return true;
    }
    ::unlink(draft.c_str());
    return false;
}

bool DiskFolder::rename(const std::string& from, const std::string& to) {
    return renameAndSync(resolve(from), resolve(to));
}

bool DiskFolder::remove(const std::string& path) {
    return ::unlink(resolve(path).c_str()) == 0;
}

std::optional<Milliseconds> DiskFolder::creationTime(const std::string& path) const {
    return timeOf(resolve(path), STATX_BTIME);
}

std::optional<Milliseconds> DiskFolder::modificationTime(const std::string& path) const {
    return timeOf(resolve(path), STATX_MTIME);
}

} // namespace pelmora
