/*
 * Keeps files in one flat map from full path to bytes, with folders implied by the paths, and
 * gives each store a second record that stands for what was flushed.
 */
#include "headless/MemoryStorage.h"

namespace pelmora {

bool MemoryFolder::exists(const std::string& path) const {
    // A folder exists only through the files below it, except the root, which is there even when
    // empty.
    return path.empty() || files.contains(path) || !list(path).empty();
}

std::optional<std::string> MemoryFolder::read(const std::string& path) const {
    const auto found = files.find(path);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> MemoryFolder::list(const std::string& path) const {
    // The added slash keeps `ab/c` out of the list for `a`.
    const std::string prefix = path.empty() || path.ends_with('/') ? path : path + '/';
    std::vector<std::string> paths;
    for (const auto& [name, bytes] : files) {
        if (name.starts_with(prefix)) {
            paths.push_back(name);
        }
    }
    return paths;
}

bool MemoryFolder::write(const std::string& path, std::string_view bytes) {
    if (!isReadOnly) {
        files[path] = bytes;
    }
    return !isReadOnly;
}

bool MemoryFolder::rename(const std::string& from, const std::string& to) {
    // Read first, as removal destroys the bytes. A read-only folder fails at the removal, with
    // nothing changed.
    const auto bytes = read(from);
    return bytes && remove(from) && write(to, *bytes);
}

bool MemoryStore::flush() {
    // Failed attempts count too.
    ++flushCount;
    if (!failsToFlush) {
        flushed = _data;
    }
    return !failsToFlush;
}

MemoryStorage::MemoryStorage(std::shared_ptr<Folder> application)
    : _application(application ? std::move(application) : std::make_shared<DiskFolder>(programFile().parent_path())) {}

void MemoryStorage::forgetUnflushed() {
    for (auto& [name, store] : _stores) {
        store.forgetUnflushed();
    }
}

} // namespace pelmora
