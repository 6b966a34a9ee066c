#pragma once

#include "game/app/Controller.h"

#include <vector>

namespace pelmora {

class LibraryKapra;
class Texture;

/// The base of the asset loaders. The game cannot do without any file of a pack, so one that is missing or damaged ends
/// the game with a message that names it.
class PackLoader : public Controller {
public:
    EventSender<PackLoader> loadedEvent{this};

protected:
    /// A path below the folder of the asset set in use: "/menu" gives "assets/2x/menu".
    static std::string inAssetSet(std::string_view path);

    /// Loads files and folders into a new asset manager, runs `unpack` on them and sends `loadedEvent`.
    void load(const std::vector<std::string>& paths, Callback unpack);

    // For `unpack`. Each takes the path of a file, and throws when that did not give what is asked for.
    [[nodiscard]] const std::string& textAt(const std::string& path) const;
    [[nodiscard]] std::shared_ptr<Texture> textureAt(const std::string& path) const;
    [[nodiscard]] std::shared_ptr<TextureAtlas> atlasAt(const std::string& path) const;
    [[nodiscard]] std::shared_ptr<LibraryKapra> libraryAt(const std::string& path,
                                                          const std::shared_ptr<TextureAtlas>& atlas) const;

    [[noreturn]] static void reject(const std::string& path, std::string_view reason = {});

    std::shared_ptr<AssetManager> _manager;

private:
    void onLoadError(const std::string& path);
    void onLoaded(const Callback& unpack);

    std::string _firstBadPath;
};

} // namespace pelmora
