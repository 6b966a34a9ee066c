#pragma once

#include "host/DiskFolder.h"
#include "host/FileHandle.h"
#include "host/FileStore.h"
#include "host/HostStorage.h"

#include <map>
#include <stdexcept>

namespace pelmora {

/// Another copy of the game already plays with the data folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Storage in a data folder, which it keeps to itself while it lives.
class DiskStorage : public HostStorage {
public:
    /// Throws `FolderInUse` when another copy of the game uses the folder.
    explicit DiskStorage(const std::filesystem::path& dataFolder);

    KeyValueStore& openStore(const std::string& name) override;
    const Folder& application() override { return _application; }
    Folder& data() override { return _data; }
    [[nodiscard]] std::optional<Milliseconds> programDate() const override;
    Database& database() override { return _database; }

private:
    DiskFolder _application;
    DiskFolder _data;
    FileHandle _lock;
    std::map<std::string, FileStore> _stores;
    Database _database;
};

} // namespace pelmora
