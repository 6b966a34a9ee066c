/*
 * Keeps a record in memory and in a JSON file. Construction loads the current file or else the
 * previous one; `flush` writes a new file, then shifts current to previous and new to current by
 * renaming.
 */
#include "host/FileStore.h"

#include "base/Diagnostics.h"
#include "base/Text.h"

#include <fmt/format.h>

namespace pelmora {

FileStore::FileStore(Folder& folder, const std::string& name)
    : _folder(folder), _path(percentEncode(name) + ".json"), _previousPath(_path + ".previous") {
    _isOnDisk = load(_path);
    if (_isOnDisk) {
        _flushed = _data;
        return;
    }
    _isBlocked = !setAside(_path);
    if (!load(_previousPath)) {
        setAside(_previousPath);
    }
}

bool FileStore::load(const std::string& path) {
    const auto content = valueFromJson(_folder.read(path).value_or(""));
    if (!content || content->asRecord() == nullptr) {
        return false;
    }
    // Reached only with a parsed record, so a failed load leaves the data as it was.
    _data = *content->asRecord();
    return true;
}

bool FileStore::setAside(const std::string& path) {
    if (!_folder.exists(path)) {
        return true;
    }
    std::string aside;
    for (int number = 1; aside.empty() || _folder.exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", _path, number);
    }
    trace(fmt::format("LOG.R: {} cannot be read; keeping it as {}", path, aside));
    return _folder.rename(path, aside);
}

bool FileStore::flush() {
    if (_isOnDisk && _data == _flushed) {
        return true;
    }
    // Each flush tries again to move the damaged file; until that works nothing is written, since
    // the last rename would overwrite it.
    _isBlocked = _isBlocked && !setAside(_path);
    const std::string nextPath = _path + ".next";
    if (_isBlocked || !_folder.write(nextPath, toJson(_data))) {
        return false;
    }
    // Between the two renames there is no current file, and a start would use the previous one: the old content.
    if (_isOnDisk && _folder.rename(_path, _previousPath)) {
        // If the next rename fails, a later flush then neither takes the shortcut above nor tries
        // to move the absent file.
        _isOnDisk = false;
    }
    if (!_folder.rename(nextPath, _path)) {
        return false;
    }
    _isOnDisk = true;
    _flushed = _data;
    return true;
}

} // namespace pelmora
