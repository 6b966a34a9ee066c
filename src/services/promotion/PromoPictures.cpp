/*
 * Loads pictures by key, trying the cheapest source first and never running two loads of one key
 * at a time. Bytes from a file and from the web meet in the same decoding step, which fills the
 * map that lookups read. A key stays in the loading set across the asynchronous steps, so each way
 * a load can end must take it out again, or that key could not be requested any more.
 */
#include "services/promotion/PromoPictures.h"

#include "base/Diagnostics.h"
#include "platform/Graphics.h"
#include "platform/Storage.h"
#include "platform/Web.h"
#include "services/core/WallClock.h"
#include "services/downloads/Downloads.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

constexpr double FRESH_DAYS = 7;

} // namespace

void PromoPictures::load(const std::string& key) {
    if (_pictures.contains(key)) {
        trace(fmt::format("Promo {} for {} was already loaded in memory", _kind.name, key));
    } else if (_loading.insert(key).second && !loadFromFile(key)) {
        platform().web->send({.url = _staticsUrl + "/" + key + _kind.urlSuffix},
                             weakly(this, [this, key](const WebResponse& response) { onDownloaded(key, response); }));
    }
}

std::shared_ptr<Picture> PromoPictures::find(const std::string& key) const {
    const auto found = _pictures.find(key);
    return found != _pictures.end() ? found->second : nullptr;
}

std::string PromoPictures::fileOf(const std::string& key) const {
    return "promo_" + key + _kind.fileSuffix;
}

// True means that a file was chosen, even if reading or decoding it then fails; only false leads
// to a download.
bool PromoPictures::loadFromFile(const std::string& key) {
    const Folder* folder = &platform().storage->data();
    std::string file = fileOf(key);
    if (folder->exists(file)) {
        const auto modified = folder->modificationTime(file);
        // A file of exactly 7 days still counts as fresh, and so does one whose time is unknown. A
        // stale file is passed over for the web without trying the built-in one.
        if (modified && wallclock::since(*modified, wallclock::DAY) > FRESH_DAYS) {
            return false;
        }
    } else {
        folder = &platform().storage->application();
        file = "assets/" + key + ".png";
        if (!_kind.mayBeBuiltIn || !folder->exists(file)) {
            return false;
        }
    }

    if (const auto bytes = folder->read(file)) {
        decode(key, *bytes, [file](bool isPicture) {
            if (!isPicture) {
                trace("IOError while loading image from file: " + file + " is no picture");
            }
        });
    } else {
        trace("Could not load file " + file + " with error: it cannot be read");
        _loading.erase(key);
    }
    return true;
}

void PromoPictures::onDownloaded(const std::string& key, const WebResponse& response) {
    if (!response.isSuccess()) {
        trace(fmt::format("IOError while loading {} {} from server: {}", _kind.name, key, failureOf(response)));
        _loading.erase(key);
        return;
    }
    decode(key, response.body, [file = fileOf(key), bytes = response.body](bool isPicture) {
        // Saved only once decoded, since a bad file would otherwise be preferred to a download
        // until it went stale.
        if (isPicture) {
            saveDownload(file, bytes);
        }
    });
}

void PromoPictures::decode(const std::string& key, const std::string& bytes, std::function<void(bool)> onDecoded) {
    const auto keep =
        weakly(this, [this, key, onDecoded = std::move(onDecoded)](const std::shared_ptr<Picture>& picture) {
            _loading.erase(key);
            if (picture) {
                _pictures[key] = picture;
            }
            onDecoded(picture != nullptr);
        });
    platform().graphics->decodePictureLater(bytes, keep);
}

} // namespace pelmora
