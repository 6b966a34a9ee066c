/*
 * Runs a slow maker only when the folder has no file under the key, and otherwise reads the stored
 * bytes; pictures are drawn and kept in packed form this way.
 */
#include "Cache.h"

namespace pelmora::assets {

bool Cache::has(const std::string& key) const {
    return std::filesystem::exists(_folder / key);
}

std::string Cache::fetch(const std::string& key, const std::function<std::string()>& make) const {
    if (has(key)) {
        return readFile(_folder / key);
    }
    std::string bytes = make();
    writeFile(_folder / key, bytes);
    return bytes;
}

Bitmap Cache::pixels(const Picture& picture) const {
    return Bitmap::unpack(fetch(picture.fingerprint, [&] { return picture.draw().packed(); }));
}

} // namespace pelmora::assets
