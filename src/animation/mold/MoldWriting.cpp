// How the molds write themselves back, as JSON and as XML.

#include "animation/mold/LibraryMold.h"
#include "animation/mold/MoldKeys.h"
#include "base/Numbers.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace pelmora {

namespace {

using nlohmann::json;

/// Whole numbers are written without a fraction.
json numberOf(double value) {
    // The value goes to an integer and back: 24 comes back equal and is written as 24, while
    // 23.976 does not and stays a real number.
    const auto whole = toInt<std::int64_t>(value);
    return static_cast<double>(whole) == value ? json(whole) : json(value);
}

// Keeps four decimals: 1.23456 becomes 12346.1 before the floor and 1.2346 after it. Rounding
// comes before `numberOf`, so 2.00001 is written as 2.
json rounded(double value) {
    return numberOf(std::floor(value * 10000 + 0.5) / 10000);
}

template <class Mold>
json listOf(const std::vector<Mold>& molds) {
    // Starts as an array, because a plain `json` is null and an empty list would then be written
    // as something `requireList` rejects.
    json list = json::array();
    for (const Mold& mold : molds) {
        list.push_back(mold.toJSON());
    }
    return list;
}

/// Writes only what differs from the defaults.
void writeLook(const KeyframeMold& mold, json& o) {
    // The defaults come from the struct itself, the same ones the reader starts from, so whatever
    // is left out here is read back with the same value.
    const KeyframeMold defaults;
    for (const auto& key : MoldKeys::KEYFRAME_PAIRS) {
        // One changed half is enough to write both, since the reader wants two numbers: a scaleX
        // of 2 alone gives [2, 1].
        if (mold.*key.first != defaults.*key.first || mold.*key.second != defaults.*key.second) {
            o[key.name] = {rounded(mold.*key.first), rounded(mold.*key.second)};
        }
    }
    for (const auto& key : MoldKeys::KEYFRAME_NUMBERS) {
        if (mold.*key.field != defaults.*key.field) {
            o[key.name] = rounded(mold.*key.field);
        }
    }
    for (const auto& key : MoldKeys::KEYFRAME_FLAGS) {
        if (!(mold.*key.field)) {
            o[key.name] = false;
        }
    }
    // The tint is the exception: it is written even when the mold has none, as white.
    o["tintColor"] = mold.tintColor.value_or("0xFFFFFF");
}

// Texts lose the quotes that `dump` would put around them, and arrays are joined by commas, so
// [10, 20] becomes "10,20".
std::string attributeText(const json& value) {
    if (!value.is_array()) {
        return value.is_string() ? value.get<std::string>() : value.dump();
    }
    std::string text;
    for (const json& number : value) {
        text += (text.empty() ? "" : ",") + number.dump();
    }
    return text;
}

/// The XML form is the JSON form with its lists of records as child elements and all else as attributes.
void appendElement(pugi::xml_node parent, std::string_view tag, const json& o) {
    // Lists under these keys become child elements. "movies" and "textureGroups" are not needed,
    // as they occur only in the library, which has no XML form.
    static const std::map<std::string, std::string_view> childTags{
        {"layers", "layer"}, {"keyframes", "kf"}, {"atlases", "atlas"}, {"textures", "texture"}};

    pugi::xml_node element = parent.append_child(std::string(tag).c_str());
    // The JSON object keeps its keys sorted, so the attributes come out in alphabetical order and
    // not in the order they were set.
    for (const auto& [key, value] : o.items()) {
        if (const auto childTag = childTags.find(key); childTag != childTags.end()) {
            for (const json& child : value) {
                appendElement(element, childTag->second, child);
            }
        } else if (key == "id" || key == "symbol") {
            // The identifying key is renamed, and it is prepended because keys that sort before it
            // are already written.
            element.prepend_attribute("name") = attributeText(value).c_str();
        } else if (key != "index" && !(tag == "movie" && value == false)) {
            // A keyframe's index is left out, since it follows from the durations before it. False
            // flags are left out for movies only: a keyframe's `visible` of false must stay,
            // because its absence means true.
            element.append_attribute(key.c_str()) = attributeText(value).c_str();
        }
    }
}

std::string xmlOf(std::string_view tag, const json& o) {
    pugi::xml_document document;
    appendElement(document, tag, o);
    std::ostringstream text;
    document.print(text, "", pugi::format_raw);
    return text.str();
}

} // namespace

// A keyframe without a `ref` shows nothing, so its transform, colours and flags are not written
// and do not survive a round trip.
json KeyframeMold::toJSON() const {
    json o{{"index", index}, {"duration", duration}};
    if (ref) {
        o["ref"] = *ref;
        writeLook(*this, o);
    }
    if (label) {
        o["label"] = *label;
    }
    return o;
}

json LayerMold::toJSON() const {
    json o{{"name", name}, {"keyframes", listOf(keyframes)}};
    // Written only when true: the reader looks for the key and not at its value, so a false would
    // come back as a flipbook.
    if (flipbook) {
        o["flipbook"] = true;
    }
    return o;
}

// Writes the false flags too; the XML form drops them later.
json MovieMold::toJSON() const {
    json o{{"id", id}, {"layers", listOf(layers)}};
    for (const auto& key : MoldKeys::MOVIE_FLAGS) {
        o[key.name] = this->*key.field;
    }
    return o;
}

// The numbers here go through `numberOf` without rounding, unlike those of a keyframe.
json AtlasTextureMold::toJSON() const {
    return {{"symbol", symbol},
            {"rect", {numberOf(bounds.x), numberOf(bounds.y), numberOf(bounds.width), numberOf(bounds.height)}},
            {"origin", {numberOf(origin.x), numberOf(origin.y)}},
            {"tint_color", tint_color}};
}

json AtlasMold::toJSON() const {
    return {{"file", file}, {"textures", listOf(textures)}};
}

json TextureGroupMold::toJSON() const {
    return {{"scaleFactor", scaleFactor}, {"atlases", listOf(atlases)}};
}

json LibraryMold::toJSON() const {
    return {{"frameRate", numberOf(frameRate)},
            {"md5", md5},
            {"movies", listOf(movies)},
            {"textureGroups", listOf(textureGroups)},
            {"isNamespaced", isNamespaced}};
}

// Built from the JSON form, so its rounding and its omissions hold for the XML as well.
std::string KeyframeMold::toXML() const {
    return xmlOf("kf", toJSON());
}

std::string LayerMold::toXML() const {
    return xmlOf("layer", toJSON());
}

// The tag is more than a name here: `appendElement` compares it with "movie" to drop the false
// flags.
std::string MovieMold::toXML() const {
    return xmlOf("movie", toJSON());
}

std::string AtlasTextureMold::toXML() const {
    return xmlOf("texture", toJSON());
}

std::string AtlasMold::toXML() const {
    return xmlOf("atlas", toJSON());
}

std::string TextureGroupMold::toXML() const {
    return xmlOf("textureGroup", toJSON());
}

// Writes the movie as JSON and reads it back with the factor as `mult`, which touches "loc" and
// "pivot" alone. Values are rounded to four decimals before they are multiplied, so an x of
// 10.00004 at a factor of 2 gives 20. The copy has no `labels` until its own `fillLabels` runs.
MovieMold MovieMold::scale(double factor) const {
    return fromJSON(toJSON(), factor);
}

} // namespace pelmora
