#include "host/DiskStorage.h"

#include <sys/file.h>

namespace pelmora {

namespace {

/// A folder that cannot be made is no reason not to play: the stores then report their failed writes.
const std::filesystem::path& made(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    return folder;
}

} // namespace

DiskStorage::DiskStorage(const std::filesystem::path& dataFolder)
    : _application(programFile().parent_path()),
      _data(dataFolder),
      _lock(made(dataFolder), O_RDONLY | O_DIRECTORY),
      _database(dataFolder / "servers.sqlite") {
    if (_lock.isOpen() && ::flock(_lock.descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another copy of the game is using " + dataFolder.string());
    }
}

KeyValueStore& DiskStorage::openStore(const std::string& name) {
    return _stores.try_emplace(name, _data, name).first->second;
}

std::optional<Milliseconds> DiskStorage::programDate() const {
    return _application.modificationTime(programFile().filename());
}

} // namespace pelmora
