#pragma once

#include "platform/Storage.h"

namespace pelmora {

/// A key-value store kept as "<name>.json", with the content before the last flush as "<name>.json.previous".
///
/// A file that cannot be read is renamed to "<name>.json.damaged-N" and never overwritten.
class FileStore : public KeyValueStore {
public:
    FileStore(Folder& folder, const std::string& name);

    [[nodiscard]] bool flush() override;

private:
    bool load(const std::string& path);
    bool setAside(const std::string& path);

    Folder& _folder;
    const std::string _path;
    const std::string _previousPath;
    Value::Record _flushed;
    bool _isOnDisk = false;
    bool _isBlocked = false; ///< A damaged file is still in the way.
};

} // namespace pelmora
