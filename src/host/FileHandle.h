#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace pelmora {

/// An open file, closed with the object. A file that it creates is the user's alone.
class FileHandle {
public:
    FileHandle(const std::filesystem::path& path, int flags)
        : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    ~FileHandle() {
        if (isOpen()) {
            ::close(_descriptor);
        }
    }

    [[nodiscard]] bool isOpen() const { return _descriptor >= 0; }
    [[nodiscard]] int descriptor() const { return _descriptor; }

private:
    const int _descriptor;
};

} // namespace pelmora
