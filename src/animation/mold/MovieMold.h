#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The description of a movie. It is read once and then shared, unchanged, by every movie made from it.
// `mult` turns the document's design pixels into stage units.

namespace pelmora {

/// What a layer shows from one frame on, and where.
struct KeyframeMold {
    static KeyframeMold fromJSON(const nlohmann::json& o, double mult = 1);
    [[nodiscard]] nlohmann::json toJSON() const;
    [[nodiscard]] std::string toXML() const;

    [[nodiscard]] bool isEmpty() const { return !ref; }
    [[nodiscard]] double rotation() const { return skewX; }
    void rotate(double delta);

    /// The colour that the three multipliers make of white; nothing when they are all 1.
    [[nodiscard]] std::optional<std::uint32_t> multipliedColor() const;

    /// The colour that `tintColor` spells as "0xRRGGBB" or "#RRGGBB"; white for anything else.
    [[nodiscard]] std::uint32_t tint() const;

    int index = 0;
    int duration = 0;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double skewX = 0; ///< Radians; equal skews are a rotation.
    double skewY = 0;
    double pivotX = 0;
    double pivotY = 0;
    double alpha = 1;
    double ease = 0; ///< Toward the next keyframe: -1 starts fast, 1 starts slowly.
    bool visible = true;
    bool tweened = true;

    std::optional<std::string> ref;
    std::optional<std::string> label;
    std::optional<std::string> tintColor;
    double redMultipler = 1;
    double greenMultipler = 1;
    double blueMultipler = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
};

/// A run of keyframes, each starting where the one before it ends.
struct LayerMold {
    static LayerMold fromJSON(const nlohmann::json& o, double mult = 1);
    [[nodiscard]] nlohmann::json toJSON() const;
    [[nodiscard]] std::string toXML() const;

    [[nodiscard]] int frames() const;
    [[nodiscard]] const KeyframeMold& keyframeForFrame(int frame) const;

    std::string name;
    std::vector<KeyframeMold> keyframes;
    bool flipbook = false;
};

/// A symbol made of layers, the first at the back.
struct MovieMold {
    static constexpr std::string_view FIRST_FRAME = "kapra.movie.FIRST_FRAME";
    static constexpr std::string_view LAST_FRAME = "kapra.movie.LAST_FRAME";

    static MovieMold fromJSON(const nlohmann::json& o, double mult = 1);
    [[nodiscard]] nlohmann::json toJSON() const;
    [[nodiscard]] std::string toXML() const;

    [[nodiscard]] int frames() const;
    [[nodiscard]] bool flipbook() const { return !layers.empty() && layers.front().flipbook; }

    /// Builds `labels`. A loader calls it before any movie is made.
    void fillLabels();

    /// A copy with all positions and pivots multiplied.
    [[nodiscard]] MovieMold scale(double factor) const;

    std::string id;
    bool isStaticMovie = false;
    bool isSampleMovie = false;
    bool isLevelMapHelper = false;
    bool isLevelMapIcon = false;
    std::vector<LayerMold> layers;
    std::vector<std::vector<std::string>> labels; ///< By frame: the fixed labels, then those of the keyframes.
};

} // namespace pelmora
