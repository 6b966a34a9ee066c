/*
 * Turns frame-by-frame poses into few keyframes, plays keyframes back, and writes the library as
 * JSON. Fitting splits the frames where the ref changes, then takes held or tweened keyframes from
 * the front of each stretch. Fitting and playback share one tween function, so a fit is judged by
 * the motion that poseAt gives. A tweened keyframe stores no target: it runs to the pose of the
 * keyframe after it, so their order matters.
 */
#include "Timeline.h"

#include "Support.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <utility>

namespace pelmora::assets {
namespace {

using nlohmann::json;

// In the order of Pose::Channel; fitEase also divides by these values, which makes errors in
// different channels comparable.
constexpr std::array<double, Pose::CHANNELS> TOLERANCE{0.4, 0.4, 0.003, 0.003, 0.003, 0.003, 0.012};
/// What moves fast may stray by half a frame's travel, up to this many tolerances: no eye sees it.
constexpr double FAST_SLACK = 6;

Pose tween(const Pose& from, const Pose& to, double time, double ease) {
    // An ease of 0 is linear and 1 gives time squared: at time 0.5 the share is 0.5 or 0.25, and
    // 0.75 for an ease of -1. Times 0 and 1 are not affected.
    const double share = time + ease * (time * time - time);
    Pose pose;
    for (size_t channel = 0; channel < Pose::CHANNELS; ++channel) {
        pose.values[channel] = std::lerp(from.values[channel], to.values[channel], share);
    }
    return pose;
}

/// The ease with which one tween from the first frame to the last passes through all the others, if there is one.
std::optional<double> fitEase(std::span<const Shown> frames) {
    const Pose& from = frames.front().pose;
    const Pose& to = frames.back().pose;
    const auto timeOf = [&](size_t index) {
        return static_cast<double>(index) / static_cast<double>(frames.size() - 1);
    };

    // Least squares: the share is linear in the ease, so the poses for ease 0 and 1 show how each
    // value bends, and the two sums give the best ease directly.
    double numerator = 0;
    double denominator = 0;
    for (size_t index = 1; index + 1 < frames.size(); ++index) {
        const Pose straight = tween(from, to, timeOf(index), 0);
        const Pose bent = tween(from, to, timeOf(index), 1);
        for (size_t channel = 0; channel < Pose::CHANNELS; ++channel) {
            const double bend = (bent.values[channel] - straight.values[channel]) / TOLERANCE[channel];
            numerator += bend * (frames[index].pose.values[channel] - straight.values[channel]) / TOLERANCE[channel];
            denominator += bend * bend;
        }
    }
    // Two frames, or equal end poses, leave the denominator at 0. The clamp keeps the share
    // between 0 and 1.
    const double ease = denominator > 1e-9 ? std::clamp(numerator / denominator, -1.0, 1.0) : 0;

    for (size_t index = 1; index + 1 < frames.size(); ++index) {
        const Pose pose = tween(from, to, timeOf(index), ease);
        for (size_t channel = 0; channel < Pose::CHANNELS; ++channel) {
            const double speed = std::abs(to.values[channel] - from.values[channel]) * timeOf(1);
            // If x moves by 60 over 11 frames, the speed is 6 a frame; half of it, 3, is cut to 6
            // * 0.4 = 2.4.
            const double tolerance = std::clamp(speed / 2, TOLERANCE[channel], TOLERANCE[channel] * FAST_SLACK);
            if (std::abs(pose.values[channel] - frames[index].pose.values[channel]) > tolerance) {
                return std::nullopt;
            }
        }
    }
    return ease;
}

/// The longest keyframe that can open a run of frames which show the same thing.
Keyframe openingKeyframe(std::span<const Shown> run) {
    const auto moved =
        std::ranges::find_if(run, [&](const Shown& frame) { return frame.pose.values != run[0].pose.values; });
    if (const int resting = static_cast<int>(moved - run.begin()); resting > 1 || run.size() == 1) {
        return {.shown = run[0], .duration = resting};
    }
    // Steps double after a fit and halve after a miss. If all of six frames fit, reached goes 1,
    // 2, 4, 5; the last frame is the target and opens the next keyframe.
    size_t reached = 1;
    for (size_t step = 1; step > 0;) {
        if (reached + step < run.size() && fitEase(run.first(reached + step + 1))) {
            reached += step;
            step *= 2;
        } else {
            step /= 2;
        }
    }
    // The fit has a value here: reached is either 1, where two frames fit with ease 0, or a length
    // that has passed the test.
    return {.shown = run[0],
            .duration = static_cast<int>(reached),
            .tweened = true,
            .ease = *fitEase(run.first(reached + 1))};
}

json rounded(double value, double precision = 10000) {
    const double result = std::round(value * precision) / precision;
    return result == std::trunc(result) ? json(static_cast<int64_t>(result)) : json(result);
}

json keyframeJson(const Keyframe& keyframe, uint32_t tint) {
    json object{{"index", keyframe.index}, {"duration", keyframe.duration}};
    // Compares after rounding: if x and y are both 0.004, they become 0 and no loc is written.
    const auto setUnless = [&](const char* key, json value, const json& usual) {
        if (value != usual) {
            object[key] = std::move(value);
        }
    };
    setUnless("label", keyframe.label, "");
    if (keyframe.shown.ref.empty()) {
        return object;
    }
    const auto& [ref, pose, pivot] = keyframe.shown;
    const auto [x, y, scaleX, scaleY, skewX, skewY, alpha] = pose.values;
    object["ref"] = ref;
    setUnless("loc", {rounded(x, 100), rounded(y, 100)}, {0, 0});
    setUnless("scale", {rounded(scaleX, 1e6), rounded(scaleY, 1e6)}, {1, 1});
    setUnless("skew", {rounded(skewX), rounded(skewY)}, {0, 0});
    setUnless("pivot", {rounded(pivot[0]), rounded(pivot[1])}, {0, 0});
    setUnless("alpha", rounded(alpha, 1000), 1);
    setUnless("ease", rounded(keyframe.ease, 1000), 0);
    // Only a held keyframe of several frames writes false.
    setUnless("tweened", keyframe.tweened || keyframe.duration == 1, true);
    // The game truncates 255 times the multiplier, hence the half.
    for (const auto& [key, shift] : {std::pair{"redMultipler", 16}, {"greenMultipler", 8}, {"blueMultipler", 0}}) {
        // 0x80 gives 128.5 / 255, rounded to 0.5039; 255 times that truncates back to 128.
        setUnless(key, rounded(std::min(1.0, ((tint >> shift & 0xFF) + 0.5) / 255)), 1);
    }
    return object;
}

} // namespace

size_t Layer::keyframeAt(int frame) const {
    // With starts 0, 5 and 9, frame 5 gives position 1. The keyframes must be sorted and the first
    // must start no later than the frame, or the result wraps around.
    return std::ranges::upper_bound(keyframes, frame, {}, &Keyframe::index) - keyframes.begin() - 1;
}

Pose Layer::poseAt(int frame) const {
    const size_t position = keyframeAt(frame);
    const Keyframe& keyframe = keyframes[position];
    if (!keyframe.tweened) {
        return keyframe.shown.pose;
    }
    // A tweened keyframe needs a successor; fitKeyframes provides it, as a tween ends on a later
    // frame of the same run.
    const double time = static_cast<double>(frame - keyframe.index) / keyframe.duration;
    return tween(keyframe.shown.pose, keyframes[position + 1].shown.pose, time, keyframe.ease);
}

std::vector<Keyframe> fitKeyframes(const std::vector<Shown>& frames) {
    std::vector<Keyframe> keyframes;
    for (auto start = frames.begin(); start != frames.end();) {
        const auto end = std::find_if(start, frames.end(), [&](const Shown& frame) { return frame.ref != start->ref; });
        while (start != end) {
            Keyframe& keyframe = keyframes.emplace_back(openingKeyframe({start, end}));
            keyframe.index = static_cast<int>(start - frames.begin());
            start += keyframe.duration;
        }
    }
    return keyframes;
}

std::string libraryJson(const Library& library, const std::string& atlasName, const Pictures& pictures) {
    json movies = json::array();
    std::set<std::string> refs;
    for (const auto& [name, symbol] : library) {
        json layers = json::array();
        for (const Layer& layer : symbol.layers) {
            json keyframes = json::array();
            for (std::string previous; const Keyframe& keyframe : layer.keyframes) {
                // The game colours an image once, by the first of the keyframes that share it.
                const bool isNewImage = std::exchange(previous, keyframe.shown.ref) != keyframe.shown.ref;
                keyframes.push_back(keyframeJson(keyframe, isNewImage ? layer.tint : NO_TINT));
                refs.insert(keyframe.shown.ref);
            }
            layers.push_back({{"name", layer.name}, {"keyframes", std::move(keyframes)}});
        }
        movies.push_back({{"id", name}, {"isStaticMovie", symbol.isStatic}, {"layers", std::move(layers)}});
    }

    json textures = json::array();
    for (const auto& [name, picture] : pictures) {
        for (const Region& region : picture.regions()) {
            if (refs.contains(region.name)) {
                textures.push_back({{"symbol", region.name},
                                    {"rect", {region.x, region.y, region.width, region.height}},
                                    {"origin", {0, 0}},
                                    {"tint_color", NO_TINT}});
            }
        }
    }
    const json atlas{{"file", atlasName + ".png"}, {"textures", std::move(textures)}};
    const json group{{"scaleFactor", 1}, {"atlases", json::array({atlas})}};
    // Taken before movies is moved into the result; it covers the movies, not the textures.
    const std::string checksum = digest(movies.dump());
    return json{{"frameRate", FRAME_RATE},
                {"md5", checksum},
                {"movies", std::move(movies)},
                {"textureGroups", json::array({group})}}
        .dump();
}

} // namespace pelmora::assets
