#include "host/DiskStorage.h"

#include <sys/file.h>

namespace pelmora {

namespace {

namespace fs = std::filesystem;

/// The data folder is the user's alone, also an existing one that the user names. A shared one with the sticky bit,
/// such as the folder for temporary files, is left as it is, for the others who keep files there; those of the game are
/// private anyway. A folder that cannot be made is no reason not to play: the stores then report their failed writes.
const fs::path& made(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::perms mode = fs::status(folder, error).permissions();
    if (!error && (mode & fs::perms::sticky_bit) == fs::perms::none) {
        fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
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
        throw FolderInUse("another copy of the game is using " + dataFolder.string());
    }
}

KeyValueStore& DiskStorage::openStore(const std::string& name) {
    return _stores.try_emplace(name, _data, name).first->second;
}

std::optional<Milliseconds> DiskStorage::programDate() const {
    return _application.modificationTime(programFile().filename());
}

} // namespace pelmora
