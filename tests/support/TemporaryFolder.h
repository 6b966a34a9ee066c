/*
 * Makes a uniquely named folder under the system's temporary path and removes it with its contents
 * on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace pelmora {

/// A new, empty folder that goes with the object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "pelmora-XXXXXX";
        // Replaces the X's in place, so `name` holds the real path only after this call.
        if (::mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("cannot make " + name);
        }
        _path = name;
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace pelmora
