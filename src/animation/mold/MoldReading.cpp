// How the molds are read from a decoded document.

#include "animation/mold/LibraryMold.h"
#include "animation/mold/MoldKeys.h"
#include "base/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace pelmora {

namespace {

using nlohmann::json;

// Null means that the key is absent. A key that holds a JSON null gives a pointer to that null, so
// callers that treat both alike must test for both. The pointer leads into the document and lives
// no longer than it does.
const json* find(const json& o, const char* field) {
    const auto found = o.find(field);
    return found == o.end() ? nullptr : &*found;
}

[[noreturn]] void failKind(const char* field, std::string_view wanted, const json& value) {
    throw std::runtime_error(fmt::format("Field '{}' must be {}, not {}", field, wanted, value.type_name()));
}

// Zero, null, false and the empty text are false. All else is true, including the text "false" and
// an empty array or object.
bool isTruthy(const json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    // NOLINTNEXTLINE(readability-container-size-empty): empty() is false for every text, the empty one too.
    return value.is_number() ? value.get<double>() != 0 : !value.is_null() && value != "";
}

// Takes numbers, null as 0, booleans as 1 or 0, and texts that parse as a number. Arrays, objects
// and other texts throw, with the field's name in the message.
double realOf(const json& value, const char* field) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_null() || value.is_boolean()) {
        return isTruthy(value) ? 1 : 0;
    }
    const auto spelt = value.is_string() ? parseReal(value.get_ref<const std::string&>()) : std::nullopt;
    if (!spelt) {
        failKind(field, "a number", value);
    }
    return *spelt;
}

// An absent key and a null both give nothing. Numbers and booleans give their JSON spelling, so 12
// becomes "12"; arrays and objects throw.
std::optional<std::string> textOf(const json* value, const char* field) {
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (value->is_structured()) {
        failKind(field, "a text", *value);
    }
    return value->is_string() ? value->get<std::string>() : value->dump();
}

// Extra elements are ignored: with a count of 2, [1, 2, 3] gives 1 and 2. A shorter array throws.
template <std::size_t Count>
std::array<double, Count> realsOf(const json& value, const char* field) {
    if (!value.is_array() || value.size() < Count) {
        throw std::runtime_error(fmt::format("Field '{}' must be an array of {} numbers", field, Count));
    }
    std::array<double, Count> reals{};
    for (std::size_t index = 0; index < Count; ++index) {
        reals[index] = realOf(value[index], field);
    }
    return reals;
}

// The key must be there, but a null under it reads as 0.
double requireReal(const json& o, const char* field) {
    return realOf(require(o, field), field);
}

// The key must be there, but a null under it reads as an empty text.
std::string requireText(const json& o, const char* field) {
    return textOf(&require(o, field), field).value_or("");
}

// Passes `args`, in practice `mult`, on to the reader of each element. One bad element throws and
// so ends the reading of the whole document.
template <class Mold, class... Args>
std::vector<Mold> requireList(const json& o, const char* field, Args... args) {
    const json& elements = require(o, field);
    if (!elements.is_array()) {
        failKind(field, "an array", elements);
    }
    std::vector<Mold> molds;
    molds.reserve(elements.size());
    for (const json& element : elements) {
        molds.push_back(Mold::fromJSON(element, args...));
    }
    return molds;
}

} // namespace

const json& require(const json& o, const char* field) {
    const json* value = find(o, field);
    if (value == nullptr) {
        // The message holds the whole object, which shows the record that lacks the key.
        throw std::runtime_error(fmt::format("Required field '{}' not present in {}", field, o.dump()));
    }
    return *value;
}

// Only `index` and `duration` are required. The other numbers and pairs keep the defaults of the
// struct when their key is absent.
KeyframeMold KeyframeMold::fromJSON(const json& o, double mult) {
    KeyframeMold mold;
    mold.index = toInt(requireReal(o, "index"));
    mold.duration = toInt(requireReal(o, "duration"));
    mold.ref = textOf(find(o, "ref"), "ref");
    mold.label = textOf(find(o, "label"), "label");
    mold.tintColor = textOf(find(o, "tintColor"), "tintColor");
    for (const auto& key : MoldKeys::KEYFRAME_PAIRS) {
        if (const json* value = find(o, key.name)) {
            const auto [first, second] = realsOf<2>(*value, key.name);
            // Only lengths are scaled: at a `mult` of 0.5, a "pivot" of [10, 4] becomes 5 and 2,
            // but skews and scales are free of units.
            const double factor = key.isInDesignPixels ? mult : 1;
            mold.*key.first = first * factor;
            mold.*key.second = second * factor;
        }
    }
    for (const auto& key : MoldKeys::KEYFRAME_NUMBERS) {
        // A key that is present with null sets 0 and not the default, so a null "alpha" makes the
        // keyframe transparent.
        if (const json* value = find(o, key.name)) {
            mold.*key.field = realOf(*value, key.name);
        }
    }
    for (const auto& key : MoldKeys::KEYFRAME_FLAGS) {
        const json* value = find(o, key.name);
        // An absent flag is true, but one present with null is false.
        mold.*key.field = value == nullptr || isTruthy(*value);
    }
    return mold;
}

LayerMold LayerMold::fromJSON(const json& o, double mult) {
    // The key's presence makes a flipbook, whatever its value.
    return {requireText(o, "name"), requireList<KeyframeMold>(o, "keyframes", mult), o.contains("flipbook")};
}

// Leaves `labels` empty, because `fillLabels` works them out from the finished layers.
MovieMold MovieMold::fromJSON(const json& o, double mult) {
    MovieMold mold;
    mold.id = requireText(o, "id");
    for (const auto& key : MoldKeys::MOVIE_FLAGS) {
        const json* value = find(o, key.name);
        mold.*key.field = value != nullptr && isTruthy(*value);
    }
    mold.layers = requireList<LayerMold>(o, "layers", mult);
    return mold;
}

// Takes no `mult`: the bounds and origin stay in texture pixels.
AtlasTextureMold AtlasTextureMold::fromJSON(const json& o) {
    AtlasTextureMold mold;
    mold.symbol = requireText(o, "symbol");
    const auto [x, y, width, height] = realsOf<4>(require(o, "rect"), "rect");
    mold.bounds = {x, y, width, height};
    const auto [originX, originY] = realsOf<2>(require(o, "origin"), "origin");
    mold.origin = {originX, originY};
    // Goes through 64 bits because a colour with its top byte set, such as 4294967295, is more
    // than an int can hold.
    mold.tint_color = static_cast<std::uint32_t>(toInt<std::int64_t>(requireReal(o, "tint_color")));
    return mold;
}

AtlasMold AtlasMold::fromJSON(const json& o) {
    AtlasMold mold;
    mold.file = requireText(o, "file");
    mold.textures = requireList<AtlasTextureMold>(o, "textures");
    return mold;
}

TextureGroupMold TextureGroupMold::fromJSON(const json& o) {
    return {toInt(requireReal(o, "scaleFactor")), requireList<AtlasMold>(o, "atlases")};
}

LibraryMold LibraryMold::fromJSON(const json& o, double mult) {
    LibraryMold mold;
    mold.frameRate = requireReal(o, "frameRate");
    mold.md5 = requireText(o, "md5");
    // An absent, null or empty format keeps the default of the mold.
    if (const json* format = find(o, "textureFormat"); format != nullptr && isTruthy(*format)) {
        mold.textureFormat = requireText(o, "textureFormat");
    }
    const json* namespaced = find(o, "isNamespaced");
    // Only a real JSON true counts here. A 1 or a "true" leaves the library without namespaces,
    // unlike the flags that go through `isTruthy`.
    mold.isNamespaced = namespaced != nullptr && namespaced->is_boolean() && namespaced->get<bool>();
    // Only the movies take `mult`; the texture groups are read without it.
    mold.movies = requireList<MovieMold>(o, "movies", mult);
    mold.textureGroups = requireList<TextureGroupMold>(o, "textureGroups");
    // The test is negated so that a NaN fails it too.
    if (!(mold.frameRate > 0)) {
        throw std::runtime_error("Field 'frameRate' must be above 0, not " + formatReal(mold.frameRate));
    }
    return mold;
}

} // namespace pelmora
