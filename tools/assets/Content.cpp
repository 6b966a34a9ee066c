/*
 * Reads the sheets in each atlas's art folder and files every picture under the atlases that the
 * picture itself names, which may differ from the folder it lies in.
 */
#include "Content.h"

#include <fmt/format.h>

#include <algorithm>

namespace pelmora::assets {

Content::Content(Path folder) : _folder(std::move(folder)), _reader(_folder / "art/shared") {
    // All atlases exist before the first sheet is read, because a picture may name one whose
    // folder comes later and add() refuses unknown names.
    for (const std::string_view atlas : ATLASES) {
        _atlases.emplace(atlas, Pictures());
    }
    for (const std::string_view home : ATLASES) {
        for (const Path& file : filesIn(_folder / "art" / home, ".svg")) {
            for (const Picture& picture : _reader.readSheet(file)) {
                for (const std::string& atlas : picture.atlases) {
                    add(picture, atlas);
                }
            }
        }
    }
}

std::vector<Path> Content::sources(const LibraryHome& library) const {
    std::vector<Path> files = filesIn(_folder / "animations/shared", ".anim");
    std::ranges::copy(filesIn(_folder / "animations" / library.name, ".anim"), std::back_inserter(files));
    return files;
}

void Content::add(const Picture& picture, const std::string& atlas) {
    if (!_atlases.contains(atlas)) {
        throw SourceError(picture.source, fmt::format("there is no atlas '{}'", atlas));
    }
    // On a clash emplace keeps the earlier picture, so the error can name both sources.
    if (const auto [first, isNew] = _atlases.at(atlas).emplace(picture.name, picture); !isNew) {
        throw SourceError(picture.source,
                          fmt::format("the atlas '{}' has this name from {}", atlas, first->second.source));
    }
}

} // namespace pelmora::assets
