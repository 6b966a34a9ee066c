#pragma once

#include "base/Callback.h"

#include <map>
#include <set>
#include <string>

namespace pelmora {

class Picture;
struct WebResponse;

/// One kind of picture of the promoted games, by game key: from memory, else from a file of this week, else downloaded.
class PromoPictures : public Object {
public:
    struct Kind {
        std::string name;       ///< For the console.
        std::string fileSuffix; ///< After "promo_" and the key.
        std::string urlSuffix;  ///< After the key.
        bool mayBeBuiltIn = false;
    };

    PromoPictures(Kind kind, std::string staticsUrl) : _kind(std::move(kind)), _staticsUrl(std::move(staticsUrl)) {}

    void load(const std::string& key);

    /// Null while it is not loaded.
    [[nodiscard]] std::shared_ptr<Picture> find(const std::string& key) const;

private:
    [[nodiscard]] std::string fileOf(const std::string& key) const;
    bool loadFromFile(const std::string& key);
    void onDownloaded(const std::string& key, const WebResponse& response);

    /// Keeps the picture and calls `onDecoded` with whether the bytes were one.
    void decode(const std::string& key, const std::string& bytes, std::function<void(bool isPicture)> onDecoded);

    const Kind _kind;
    const std::string _staticsUrl;
    std::map<std::string, std::shared_ptr<Picture>> _pictures;
    std::set<std::string> _loading;
};

} // namespace pelmora
