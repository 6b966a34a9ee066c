#pragma once

#include "Picture.h"
#include "SheetReader.h"

#include <array>

namespace pelmora::assets {

/// An animation library: its folder of sources, the atlas that it shows and the file that the game loads.
struct LibraryHome {
    std::string_view name;
    std::string_view atlas;
    std::string_view file;
};

constexpr auto LIBRARIES = std::to_array<LibraryHome>({
    {"library", "common", "library.json"},
    {"loadingLib", "loading", "loadingLib.json"},
    {"mainMenu", "menu", "mainMenu/library.json"},
    {"levelPackLib", "levelpack", "levelPackLib.json"},
    {"historyLib", "story", "historyLib.json"},
});

constexpr auto ATLASES = std::to_array<std::string_view>({"common", "loading", "menu", "levelpack", "story", "editor"});

/// The content folder, with the pictures of all its sheets sorted into their atlases.
class Content {
public:
    explicit Content(Path folder);

    const Path& folder() const { return _folder; }
    const SheetReader& reader() const { return _reader; }
    const Pictures& pictures(std::string_view atlas) const { return _atlases.at(std::string(atlas)); }
    std::vector<Path> sources(const LibraryHome& library) const;

    void add(const Picture& picture, const std::string& atlas);

private:
    Path _folder;
    SheetReader _reader;
    std::map<std::string, Pictures> _atlases;
};

} // namespace pelmora::assets
