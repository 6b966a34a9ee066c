/*
 * Fetches files that are missing or out of date into the application storage, with a separate path
 * for the levels file. cacheUrl sends the request and onDownloaded sorts the answer: levels are
 * parsed before they are kept, other files go straight to disk. Parsed levels also stay in
 * _levels, so takeLevels turns to the file only when memory has none.
 */
#include "services/downloads/FileCache.h"

#include "base/Diagnostics.h"
#include "platform/Storage.h"
#include "platform/Web.h"
#include "services/core/ServicesStore.h"
#include "services/core/WallClock.h"
#include "services/downloads/Downloads.h"

#include <pugixml.hpp>

namespace pelmora {

namespace {

constexpr const char* LEVELS_FILE = "levels.xml";

/// Null unless the text is XML with levels in it: an error page may be well-formed too.
FileCache::Levels parseLevels(const std::string& text) {
    auto document = std::make_shared<pugi::xml_document>();
    // The level element must sit directly under the root. The buffer is copied by load_buffer, so
    // the text need not outlive this call.
    if (!document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8) ||
        !document->document_element().child("level")) {
        trace("Could not parse XML for levels.xml");
        return nullptr;
    }
    return document;
}

} // namespace

void FileCache::cacheUrl(const std::string& url, const std::string& filename, int refreshDays) {
    const auto modified = platform().storage->data().modificationTime(filename);
    // The age is a fraction of days: with refreshDays at 1, a file of 24 hours is still kept and
    // one of 36 hours (1.5) is fetched again.
    if (modified && wallclock::since(*modified, wallclock::DAY) <= refreshDays) {
        return;
    }
    trace("Cached file does not yet exist or is too old, downloading new data from URL");
    // The version is captured when the request is sent, so a later downloadLevels cannot relabel
    // an answer still on its way.
    platform().web->send({.url = url},
                         weakly(this, [this, filename, version = _nextLevelsVersion](const WebResponse& response) {
                             onDownloaded(filename, version, response);
                         }));
}

void FileCache::onDownloaded(const std::string& filename, int levelsVersion, const WebResponse& response) {
    if (!response.isSuccess()) {
        trace("IOError while loading url for cache: " + failureOf(response));
    } else if (filename == LEVELS_FILE) {
        onLevelsDownloaded(levelsVersion, response.body);
    } else {
        saveDownload(filename, response.body);
    }
}

std::optional<std::string> FileCache::read(const std::string& filename) {
    const Folder& folder = platform().storage->data();
    if (!folder.exists(filename)) {
        trace("Cached file for " + filename + " does not exist!");
        return std::nullopt;
    }
    auto bytes = folder.read(filename);
    if (!bytes) {
        trace("Could not retrieve cached file " + filename + " with error: it cannot be read");
    }
    return bytes;
}

void FileCache::downloadLevels(const std::string& staticsUrl, int version) {
    // Must be set before cacheUrl, which copies it into the request's callback.
    _nextLevelsVersion = version;
    cacheUrl(staticsUrl + "/" + LEVELS_FILE, LEVELS_FILE);
}

void FileCache::onLevelsDownloaded(int version, const std::string& text) {
    Levels levels = parseLevels(text);
    if (!levels) {
        return;
    }
    // The new levels are usable from memory even if the write below fails; the stored version then
    // stays as it was. It only ever rises here: with 4 stored, 5 is recorded but 4 or 3 is not.
    _levels = std::move(levels);
    _hasNewLevels = true;
    if (saveDownload(LEVELS_FILE, text) && version > _store.number(saved::LEVELS_VERSION)) {
        _store.set(saved::LEVELS_VERSION, version);
        _store.saveData();
    }
}

FileCache::Levels FileCache::takeLevels() {
    trace("Try to get cached levels.xml");
    if (!_levels) {
        const auto text = read(LEVELS_FILE);
        // A failed read or parse leaves _levels null, so the next call tries the file again.
        _levels = text ? parseLevels(*text) : nullptr;
    }
    _hasNewLevels = false;
    return _levels;
}

} // namespace pelmora
