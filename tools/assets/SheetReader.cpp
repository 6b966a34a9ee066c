/*
 * Cuts SVG sheets into pictures that carry their own source text. Definitions gathers styles and
 * ids from the shared folder once and from each sheet as it is read; makePicture copies one svg
 * element, adds the styles and the definitions it reaches, and saves the result as text. That text
 * gives the fingerprint and is captured by the draw callback, so nothing is rendered while reading
 * and no picture depends on a parsed document afterwards.
 */
#include "SheetReader.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace pelmora::assets {
namespace {

constexpr int MAX_SIDE = 8000;

pugi::xml_node load(pugi::xml_document& document, const Path& file) {
    const std::string text = readFile(file);
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = std::ranges::count(std::string_view(text).substr(0, result.offset), '\n') + 1;
        throw SourceError(fmt::format("{}:{}", file.string(), line), result.description());
    }
    return document.document_element();
}

/// The ids that a subtree declares and those that it points at.
struct Links {
    std::set<std::string> declared;
    std::vector<std::string> used;

    void collect(pugi::xml_node node) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            const std::string_view value = attribute.value();
            if (name == "id") {
                // The suffix covers both href and xlink:href.
                declared.emplace(value);
            } else if (name.ends_with("href") && value.starts_with('#')) {
                used.emplace_back(value.substr(1));
            } else {
                collectUrls(value);
            }
        }
        // Text nodes hold the rules of a style element, which can point at ids as well.
        collectUrls(node.value());
        for (const pugi::xml_node child : node.children()) {
            collect(child);
        }
    }

    void collectUrls(std::string_view text) {
        constexpr std::string_view OPENING = "url(#";
        for (size_t start = text.find(OPENING); start != text.npos; start = text.find(OPENING, start)) {
            start += OPENING.size();
            // From `fill:url(#a);mask:url(#b)` this takes a and b. Without a closing bracket the
            // id runs to the end of the text.
            used.emplace_back(text.substr(start, text.find(')', start) - start));
        }
    }
};

Bitmap render(const std::string& svg, int width, int height, const std::string& place) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    Bitmap bitmap(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), bitmap.canvas().get(), &viewport, &error)) {
        // unique_ptr skips its deleter for null, so this also works when no error was set.
        const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
        throw SourceError(place, error ? error->message : "cannot be drawn");
    }
    return bitmap;
}

std::vector<std::string> wordsOf(pugi::xml_attribute attribute) {
    std::vector<std::string> words = split(attribute.value(), ' ');
    // split yields empty words for repeated blanks and for a missing attribute.
    std::erase(words, "");
    return words;
}

std::array<int, 4> readMargins(pugi::xml_attribute attribute, const Picture& picture) {
    std::array<int, 4> margins{};
    std::istringstream stream(attribute.value());
    stream >> margins[0] >> margins[1] >> margins[2] >> margins[3];
    // Fewer than four numbers fail the stream. Margins and sides are even, so a middle has at
    // least 2 pixels: at width 40, margins of 18 and 20 pass while 20 and 20 do not.
    if (!stream || std::ranges::any_of(margins, [](int margin) { return margin < 0 || margin % 2 != 0; }) ||
        margins[0] + margins[2] >= picture.width || margins[1] + margins[3] >= picture.height) {
        throw SourceError(picture.source, "data-slice wants four even margins that leave a middle");
    }
    return margins;
}

} // namespace

void SheetReader::Definitions::add(pugi::xml_node root, const Path& file) {
    for (const pugi::xml_node style : root.children("style")) {
        styles.push_back(style);
    }
    for (const pugi::xml_node defs : root.children("defs")) {
        for (const pugi::xml_node definition : defs.children()) {
            if (std::string_view(definition.name()) == "style") {
                styles.push_back(definition);
            }
            Links links;
            links.collect(definition);
            for (const std::string& id : links.declared) {
                if (!byId.emplace(id, definition).second) {
                    throw SourceError(file.string(), fmt::format("the id '{}' is defined twice", id));
                }
            }
        }
    }
}

SheetReader::SheetReader(const Path& sharedFolder) {
    for (const Path& file : filesIn(sharedFolder, ".svg")) {
        // The list keeps each document in place as others are added, so the nodes in _shared stay
        // valid.
        _shared.add(load(_documents.emplace_back(), file), file);
    }
}

std::vector<Picture> SheetReader::readSheet(const Path& file) const {
    pugi::xml_document document;
    const pugi::xml_node root = load(document, file);
    Definitions own;
    own.add(root, file);

    std::vector<Picture> pictures;
    for (const pugi::xml_node svg : root.children("svg")) {
        Picture picture = makePicture(svg, svg.attribute("data-name").value(), file, own);
        if (picture.name.empty()) {
            throw SourceError(file.string(), "a picture has no data-name");
        }
        picture.atlases = wordsOf(svg.attribute("data-also"));
        picture.atlases.push_back(file.parent_path().filename().string());
        if (const pugi::xml_attribute slice = svg.attribute("data-slice")) {
            picture.margins = readMargins(slice, picture);
        }
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

Picture SheetReader::readSingle(const Path& file) const {
    pugi::xml_document document;
    // Definitions inside the file are part of the copied element, so own can be empty.
    return makePicture(load(document, file), file.stem().string(), file, {});
}

Picture SheetReader::makePicture(pugi::xml_node svg, const std::string& name, const Path& file,
                                 const Definitions& own) const {
    const std::string place = fmt::format("{} ({})", file.string(), name);
    const int width = svg.attribute("width").as_int();
    const int height = svg.attribute("height").as_int();
    for (const int side : {width, height}) {
        // A missing attribute reads as 0 and is refused here too.
        if (side <= 0 || side > MAX_SIDE || side % 2 != 0) {
            throw SourceError(place, fmt::format("width and height must be even, from 2 to {}", MAX_SIDE));
        }
    }

    pugi::xml_document document;
    pugi::xml_node root = document.append_copy(svg);
    // Place in the sheet, name, atlases and margins do not affect the pixels, so dropping them
    // keeps them out of the fingerprint. The namespaces are set anew because an svg inside a sheet
    // may inherit them.
    for (const char* attribute : {"xmlns", "xmlns:xlink", "x", "y", "data-name", "data-also", "data-slice"}) {
        root.remove_attribute(attribute);
    }
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    pugi::xml_node defs = root.append_child("defs");
    // Shared styles come first so that a sheet's own rule wins over an equally specific one.
    for (const Definitions* definitions : {&_shared, &own}) {
        for (const pugi::xml_node style : definitions->styles) {
            defs.append_copy(style);
        }
    }

    Links links;
    links.collect(root);
    // collect appends to used while this loop runs, so definitions reached through others are
    // found too: a shape that uses `glow` brings it in, and then the `blur` that `glow` uses. A
    // copied definition's ids become declared, which ends cycles and repeats.
    for (size_t index = 0; index < links.used.size(); ++index) {
        const std::string id = links.used[index];
        if (links.declared.contains(id)) {
            continue;
        }
        // A sheet's own definition hides a shared one with the same id.
        const Definitions& home = own.byId.contains(id) ? own : _shared;
        if (!home.byId.contains(id)) {
            throw SourceError(place, fmt::format("nothing has the id '{}'", id));
        }
        links.collect(defs.append_copy(home.byId.at(id)));
    }

    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw);
    const std::string text = stream.str();
    return {name, place, width, height, digest(text), [=] { return render(text, width, height, place); }};
}

} // namespace pelmora::assets
