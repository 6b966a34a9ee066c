/*
 * Turns short JSON texts into library descriptions, and those into libraries or movies for the
 * animation tests. The steps build on each other: movie() makes one mold, document() wraps several
 * with a fixed set of textures, and load() binds the result to the atlas. Tests that need a faulty
 * description stop after document() and edit it.
 */
#pragma once

#include "animation/MovieCreators.h"
#include "animation/library/LibraryLoaderSeparetly.h"
#include "support/FrameworkFixture.h"

#include <nlohmann/json.hpp>

namespace pelmora {

/// Builds small libraries, at 30 frames a second, on the fixture's atlas. The atlas lacks the image "lost".
struct LibraryFixture : FrameworkFixture {
    using json = nlohmann::json;

    /// Takes the layers' keyframes as JSON texts, and numbers the keyframes by their durations.
    static json movie(const std::string& id, const std::vector<std::string>& layers, const char* flag = nullptr) {
        json mold{{"id", id}, {"layers", json::array()}};
        // The brackets let one text hold several keyframes separated by commas, or none at all.
        for (const std::string& text : layers) {
            json keyframes = json::parse("[" + text + "]");
            int index = 0;
            // A missing duration counts as 1. Durations of 1, 4 and 5 give the indices 0, 1 and 5.
            for (json& keyframe : keyframes) {
                keyframe["index"] = index;
                keyframe["duration"] = keyframe.value("duration", 1);
                index += keyframe["duration"].get<int>();
            }
            // Named by the count so far: layer0, layer1 and so on.
            mold["layers"].push_back(
                {{"name", fmt::format("layer{}", mold["layers"].size())}, {"keyframes", keyframes}});
        }
        if (flag != nullptr) {
            // The flag is the JSON key itself, such as "isStaticMovie".
            mold[flag] = true;
        }
        return mold;
    }

    static json document(const std::vector<json>& movies) {
        json description = json::parse(R"({"frameRate": 30, "md5": "", "textureGroups": [
            {"scaleFactor": 1, "atlases": [{"file": "atlas.png", "textures": [
                {"symbol": "dot", "rect": [0, 0, 10, 10], "origin": [5, 5], "tint_color": 0},
                {"symbol": "bar", "rect": [10, 0, 40, 20], "origin": [20, 10], "tint_color": 0},
                {"symbol": "lost", "rect": [0, 0, 1, 1], "origin": [0, 0], "tint_color": 0}]}]}]})");
        description["movies"] = movies;
        return description;
    }

    [[nodiscard]] std::shared_ptr<LibraryKapra> load(const std::vector<json>& movies) const {
        return LibraryLoaderSeparetly::loadLibrary(document(movies), atlas);
    }

    // The library goes away on return; the movie does not need it any longer.
    [[nodiscard]] std::shared_ptr<Movie> movieOf(const std::vector<std::string>& layers) const {
        return load({movie("m", layers)})->createMovie("m");
    }
};

} // namespace pelmora
