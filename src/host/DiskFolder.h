#pragma once

#include "platform/Storage.h"

#include <filesystem>

namespace pelmora {

/// A folder of the file system. What it writes only the user can read, and is on the disk when the call returns.
class DiskFolder : public Folder {
public:
    explicit DiskFolder(std::filesystem::path root) : _root(std::move(root)) {}

    [[nodiscard]] bool exists(const std::string& path) const override;
    [[nodiscard]] std::optional<std::string> read(const std::string& path) const override;
    [[nodiscard]] std::vector<std::string> list(const std::string& path) const override;
    [[nodiscard]] bool write(const std::string& path, std::string_view bytes) override;
    [[nodiscard]] bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    [[nodiscard]] std::optional<Milliseconds> creationTime(const std::string& path) const override;
    [[nodiscard]] std::optional<Milliseconds> modificationTime(const std::string& path) const override;

    /// Where a path leads; an empty path, which names no file, when it would leave the folder.
    [[nodiscard]] std::filesystem::path resolve(const std::string& path) const;

private:
    const std::filesystem::path _root;
};

/// The running program's file, beside which the assets lie.
std::filesystem::path programFile();

} // namespace pelmora
