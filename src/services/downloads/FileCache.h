#pragma once

#include "base/Callback.h"

#include <optional>
#include <string>

namespace pugi {
class xml_document;
}

namespace pelmora {

class ServicesStore;
struct WebResponse;

/// Keeps downloads as files in the application storage, above all a levels file newer than the built-in one.
class FileCache : public Object {
public:
    using Levels = std::shared_ptr<const pugi::xml_document>;

    explicit FileCache(ServicesStore& store) : _store(store) {}

    /// Downloads only when the file is missing or older than `refreshDays`. A bad answer changes nothing.
    void cacheUrl(const std::string& url, const std::string& filename, int refreshDays = 1);
    [[nodiscard]] static std::optional<std::string> read(const std::string& filename);

    /// The stored levels version becomes `version` once the file is safely written.
    void downloadLevels(const std::string& staticsUrl, int version);

    [[nodiscard]] bool hasNewLevels() const { return _hasNewLevels; }

    /// The downloaded levels, of this run or an earlier one; null when there are none. They are then no longer new.
    Levels takeLevels();

private:
    void onDownloaded(const std::string& filename, int levelsVersion, const WebResponse& response);
    void onLevelsDownloaded(int version, const std::string& text);

    ServicesStore& _store;
    Levels _levels;
    bool _hasNewLevels = false;
    int _nextLevelsVersion = 0;
};

} // namespace pelmora
