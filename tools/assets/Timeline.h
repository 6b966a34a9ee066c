#pragma once

#include "Picture.h"

namespace pelmora::assets {

constexpr int FRAME_RATE = 60;
constexpr uint32_t NO_TINT = 0xFFFFFF;

/// The seven values that the game tweens; skews are radians.
struct Pose {
    enum Channel { X, Y, SCALE_X, SCALE_Y, SKEW_X, SKEW_Y, ALPHA, CHANNELS };

    std::array<double, CHANNELS> values{0, 0, 1, 1, 0, 0, 1};
};

/// What a layer shows on one frame; nothing when `ref` is empty.
struct Shown {
    std::string ref;
    Pose pose;
    std::array<double, 2> pivot{};
};

struct Keyframe {
    Shown shown;
    int index = 0;
    int duration = 1;
    bool tweened = false;
    double ease = 0;
    std::string label;
};

struct Layer {
    std::string name;
    uint32_t tint = NO_TINT;
    std::vector<Keyframe> keyframes;

    /// The position of the keyframe in force on a frame.
    size_t keyframeAt(int frame) const;
    /// The pose on a frame, tweened as the game does it.
    Pose poseAt(int frame) const;
};

struct Symbol {
    std::string place;
    bool isStatic = false;
    int frames = 1;
    std::vector<Layer> layers;
};

using Library = std::map<std::string, Symbol>;

/// Few keyframes which, with the game's one quadratic easing, play like the given frames.
std::vector<Keyframe> fitKeyframes(const std::vector<Shown>& frames);

/// The document that the game loads.
std::string libraryJson(const Library& library, const std::string& atlasName, const Pictures& pictures);

} // namespace pelmora::assets
