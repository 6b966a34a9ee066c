#pragma once

#include "animation/mold/MovieMold.h"
#include "base/Geometry.h"

// The description of an animation library: the JSON document beside a texture atlas.

namespace pelmora {

/// An image symbol.
struct AtlasTextureMold {
    static AtlasTextureMold fromJSON(const nlohmann::json& o);
    [[nodiscard]] nlohmann::json toJSON() const;
    [[nodiscard]] std::string toXML() const;

    std::string symbol;
    Rect bounds;
    Point origin; ///< The pivot, in texture pixels, of an image made by itself. A keyframe brings its own.
    std::uint32_t tint_color = 0;
};

/// The image symbols that lie in one picture.
struct AtlasMold {
    static AtlasMold fromJSON(const nlohmann::json& o);
    [[nodiscard]] nlohmann::json toJSON() const;
    [[nodiscard]] std::string toXML() const;

    /// The scale that a file name ends in before its extension, as `scaleFactorSuffix` writes it; else 1.
    static int extractScaleFactor(std::string_view filename);
    static std::string scaleFactorSuffix(int scaleFactor);

    [[nodiscard]] int scaleFactor() const { return extractScaleFactor(file); }

    std::string file;
    std::vector<AtlasTextureMold> textures;
};

/// The atlases made for one scale of the art.
struct TextureGroupMold {
    static TextureGroupMold fromJSON(const nlohmann::json& o);
    [[nodiscard]] nlohmann::json toJSON() const;
    [[nodiscard]] std::string toXML() const;

    int scaleFactor = 1;
    std::vector<AtlasMold> atlases;
};

/// The whole document.
struct LibraryMold {
    static LibraryMold fromJSON(const nlohmann::json& o, double mult = 1);
    [[nodiscard]] nlohmann::json toJSON() const;

    /// The largest group that is not above the scale, else the smallest; none without groups. Sorts the groups.
    const TextureGroupMold* bestTextureGroupForScaleFactor(int scaleFactor);

    double frameRate = 0;
    std::string md5;
    std::string textureFormat = "png";
    bool isNamespaced = false;
    std::vector<MovieMold> movies;
    std::vector<TextureGroupMold> textureGroups;
};

/// The value of a key, which may be null. Throws when the key is absent.
const nlohmann::json& require(const nlohmann::json& o, const char* field);

} // namespace pelmora
