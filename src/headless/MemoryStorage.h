#pragma once

#include "host/DiskFolder.h"
#include "host/HostStorage.h"

#include <map>
#include <memory>

namespace pelmora {

/// A folder that lives in memory.
class MemoryFolder : public Folder {
public:
    std::map<std::string, std::string> files;
    std::optional<Milliseconds> fileTime; ///< What every file's times read as.
    bool isReadOnly = false;

    [[nodiscard]] bool exists(const std::string& path) const override;
    [[nodiscard]] std::optional<std::string> read(const std::string& path) const override;
    [[nodiscard]] std::vector<std::string> list(const std::string& path) const override;
    [[nodiscard]] bool write(const std::string& path, std::string_view bytes) override;
    [[nodiscard]] bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override { return !isReadOnly && files.erase(path) > 0; }
    [[nodiscard]] std::optional<Milliseconds> creationTime(const std::string&) const override { return fileTime; }
    [[nodiscard]] std::optional<Milliseconds> modificationTime(const std::string&) const override { return fileTime; }
};

/// A store whose "device" is a second record in memory.
class MemoryStore : public KeyValueStore {
public:
    Value::Record flushed;
    int flushCount = 0;
    bool failsToFlush = false;

    [[nodiscard]] bool flush() override;
    void forgetUnflushed() { _data = flushed; }
};

/// Storage that leaves nothing on the disk. Handing it to a second host is a restart of the game.
class MemoryStorage : public HostStorage {
public:
    /// Two storages that share it are two devices on one cloud.
    std::shared_ptr<Database> servers = std::make_shared<Database>();

    /// Without a folder of its own, the install folder is the program's, with the built assets.
    explicit MemoryStorage(std::shared_ptr<Folder> application = nullptr);

    MemoryStore& openStore(const std::string& name) override { return _stores[name]; }
    const Folder& application() override { return *_application; }
    MemoryFolder& data() override { return _data; }
    [[nodiscard]] std::optional<Milliseconds> programDate() const override { return std::nullopt; }
    Database& database() override { return *servers; }

    /// What the end of a process does.
    void forgetUnflushed();

private:
    std::shared_ptr<Folder> _application;
    MemoryFolder _data;
    std::map<std::string, MemoryStore> _stores;
};

} // namespace pelmora
