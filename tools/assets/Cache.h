#pragma once

#include "Picture.h"
#include "Support.h"

namespace pelmora::assets {

/// Slow results kept by the fingerprint of what they were made from. Any number of builds may share the folder.
class Cache {
public:
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    bool has(const std::string& key) const;
    std::string fetch(const std::string& key, const std::function<std::string()>& make) const;
    Bitmap pixels(const Picture& picture) const;

private:
    Path _folder;
};

} // namespace pelmora::assets
