#pragma once

#include "Picture.h"
#include "Support.h"

#include <pugixml.hpp>

#include <list>

namespace pelmora::assets {

/// Turns SVG sources into pictures. Each picture gets a document of its own with only the definitions that it uses,
/// so that an edit redraws nothing else.
class SheetReader {
public:
    explicit SheetReader(const Path& sharedFolder);

    /// The pictures of a sheet; the folder that holds it names their atlas.
    std::vector<Picture> readSheet(const Path& file) const;
    /// A file that is one picture, named for the file.
    Picture readSingle(const Path& file) const;

private:
    /// What lies in `<defs>` elements: for each id, the child of `<defs>` that holds it.
    struct Definitions {
        std::map<std::string, pugi::xml_node> byId;
        std::vector<pugi::xml_node> styles;

        void add(pugi::xml_node root, const Path& file);
    };

    Picture makePicture(pugi::xml_node svg, const std::string& name, const Path& file, const Definitions& own) const;

    std::list<pugi::xml_document> _documents;
    Definitions _shared;
};

} // namespace pelmora::assets
