#pragma once

#include "platform/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

/// Typed values by key that survive a restart. Changes stay in memory until `flush()`.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    [[nodiscard]] bool has(std::string_view key) const { return _data.contains(key); }

    /// Null for a key that is absent.
    [[nodiscard]] const Value& get(std::string_view key) const {
        static const Value none;
        const auto found = _data.find(key);
        return found == _data.end() ? none : found->second;
    }

    void set(const std::string& key, Value value) { _data[key] = std::move(value); }
    void remove(const std::string& key) { _data.erase(key); }
    void clear() { _data.clear(); }
    [[nodiscard]] const Value::Record& data() const { return _data; }

    /// Writes everything to the device at once. On failure the device still holds the old content, whole.
    [[nodiscard]] virtual bool flush() = 0;

protected:
    Value::Record _data;
};

/// A folder of files. Paths are relative with "/" between their names; one that would leave the folder names nothing.
class Folder {
public:
    virtual ~Folder() = default;

    [[nodiscard]] virtual bool exists(const std::string& path) const = 0;
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& path) const = 0;

    /// The paths of all files below a folder, sorted; none when it is no folder.
    [[nodiscard]] virtual std::vector<std::string> list(const std::string& path) const = 0;

    /// Replaces the file atomically and makes the folders above it.
    [[nodiscard]] virtual bool write(const std::string& path, std::string_view bytes) = 0;
    [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool remove(const std::string& path) = 0;

    /// When a file, or with "" the folder itself, was made; not every file system knows.
    [[nodiscard]] virtual std::optional<Milliseconds> creationTime(const std::string& path) const = 0;
    [[nodiscard]] virtual std::optional<Milliseconds> modificationTime(const std::string& path) const = 0;
};

/// What the device keeps for the game.
class Storage {
public:
    virtual ~Storage() = default;

    /// The same name gives the same store. A damaged one is set aside and its last good copy used.
    virtual KeyValueStore& openStore(const std::string& name) = 0;

    /// The install folder, which holds "assets/".
    virtual const Folder& application() = 0;

    /// The application storage: the game's own writable folder.
    virtual Folder& data() = 0;

    /// When the program file was last changed, where there is one.
    [[nodiscard]] virtual std::optional<Milliseconds> programDate() const = 0;
};

} // namespace pelmora
