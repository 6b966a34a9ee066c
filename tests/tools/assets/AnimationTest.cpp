/*
 * Feeds short animation sources to the library reader and checks the layers, keyframes and JSON
 * that come out. Most tests ask for the pose at a frame rather than for exact keyframes, since
 * baking may choose its own keyframes as long as the motion stays close. Positions are worked out
 * by hand from the picture sizes in the fixture, so changing those changes the expected numbers.
 */
#include "LibraryReader.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <numbers>

namespace pelmora::assets {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimationSource : public testing::Test {
protected:
    // The source always goes to "test.anim", the name that the expected error messages carry.
    Library read(const std::string& text) {
        writeFile(_folder.path() / "test.anim", text);
        return readLibrary({_folder.path() / "test.anim"}, pictures);
    }

    // "odd name " ends in a space on purpose of the lookup, which must keep it. "frame" has
    // margins of 30 and 20 across its width of 100, which leaves a middle of 50.
    const Pictures pictures{
        {"dot", {.name = "dot", .width = 20, .height = 10}},
        {"odd name ", {.name = "odd name ", .width = 8, .height = 8}},
        {"frame", {.name = "frame", .width = 100, .height = 40, .margins = {{30, 0, 20, 0}}}},
    };

private:
    TemporaryFolder _folder;
};

TEST_F(AnimationSource, TracksTravelIndependentlyAndBakeIntoFewKeyframes) {
    const Library library = read(R"(
        movie m 100
          layer body dot y=7
            10 x=0
            50 x=400 out   # a comment
            70 alpha=1
            80 alpha=0
            90 off)");
    const Layer& layer = library.at("m").layers.at(0);

    // Halfway from frame 10 to 50, `out` has covered three quarters of the way, so x is 300 at
    // frame 30. At 75 alpha is halfway from 1 to 0, while x keeps its last value of 400. The
    // tolerances leave room for baking.
    for (const auto& [frame, x, alpha] : {std::tuple{10, 0.0, 1.0}, {30, 300, 1}, {60, 400, 1}, {75, 400, 0.5}}) {
        const Pose pose = layer.poseAt(frame);
        EXPECT_NEAR(pose.values[Pose::X], x, 2.5) << frame;
        EXPECT_NEAR(pose.values[Pose::ALPHA], alpha, 0.05) << frame;
        EXPECT_EQ(pose.values[Pose::Y], 7);
    }
    // The layer is empty before its first key at 10 and again from `off` at 90, so 89 is the last
    // frame that shows the dot.
    for (const auto& [frame, ref] : {std::pair{9, ""}, {10, "dot"}, {89, "dot"}, {90, ""}}) {
        EXPECT_EQ(layer.keyframes[layer.keyframeAt(frame)].shown.ref, ref) << frame;
    }
    // The layer shows for 80 frames, so a keyframe for each would fail here.
    EXPECT_LE(layer.keyframes.size(), 8U);
}

TEST_F(AnimationSource, AnOvershootSurvivesBaking) {
    const Layer layer = read("movie m 31\n layer a dot\n 0 x=0\n 30 x=100 back").at("m").layers.at(0);
    // `back` runs past its target and returns: at frame 17 of 30 it stands about a tenth beyond
    // 100. Keyframes at the two ends alone would lose this.
    EXPECT_NEAR(layer.poseAt(17).values[Pose::X], 110, 1.5);
    EXPECT_EQ(layer.poseAt(30).values[Pose::X], 100);
}

TEST_F(AnimationSource, CopiesTurnStaggerAndTakeTurnsAtTints) {
    const Library library = read(R"(
        define ring reach colours
          layer spark dot copies=4 around=360 stagger=2 tint=$colours
            0 x={$reach * (1 + 1)} fall=5
        end
        for n in 1 2
          movie pop$n 10
            use ring {$n*25} #f00,#00ff00
        end)");
    // In `pop2` the reach is 2 * 25 = 50, so x is 50 * (1 + 1) = 100. Four copies around 360
    // degrees stand 90 apart, which turns the second copy's (100, 0) into (0, 100), and `fall`
    // adds 5 to y after the turn. It starts 2 frames late and takes the second colour.
    const Layer& second = library.at("pop2").layers.at(1);

    EXPECT_EQ(second.tint, 0x00FF00U);
    EXPECT_EQ(second.keyframes.at(1).index, 2);
    EXPECT_NEAR(second.poseAt(2).values[Pose::X], 0, 1e-9);
    EXPECT_NEAR(second.poseAt(2).values[Pose::Y], 105, 1e-9);
    EXPECT_NEAR(second.poseAt(2).values[Pose::SKEW_X], std::numbers::pi / 2, 1e-9);
}

TEST_F(AnimationSource, APanelStretchesOnlyItsMiddle) {
    const std::vector<Layer> slices = read("static p\n panel frame size=550,40").at("p").layers;
    ASSERT_EQ(slices.size(), 3U);
    // The panel is centred, so its left edge is at -275. The middle starts 30 further on, at -245,
    // and grows from 50 to 550 - 30 - 20 = 500, a scale of 10. The right margin starts at 275 - 20
    // = 255. The height is unchanged, so there are three slices and no rows.
    for (size_t index = 0; const auto& [x, scale] : {std::pair{-275, 1}, {-245, 10}, {255, 1}}) {
        const Pose pose = slices[index++].poseAt(0);
        EXPECT_DOUBLE_EQ(pose.values[Pose::X], x);
        EXPECT_DOUBLE_EQ(pose.values[Pose::SCALE_X], scale);
    }
}

TEST_F(AnimationSource, TheDocumentCarriesPivotsTintsLabelsAndTextures) {
    const Library library = read("movie m 20\n put dot tint=#ff7f00\n label 12 hit\n put \"odd name \" anchor=0,0");
    const nlohmann::json document = nlohmann::json::parse(libraryJson(library, "common", pictures));
    const nlohmann::json& layers = document["movies"][0]["layers"];

    const nlohmann::json& dot = layers[0]["keyframes"][0];
    EXPECT_EQ(dot["duration"], 20);
    // Without an anchor the pivot is the middle of the 20 x 10 picture.
    EXPECT_EQ(dot["pivot"], nlohmann::json({10, 5}));
    // The cast cuts off the fraction, so a multiplier written even slightly below 127/255 would
    // give 126 and fail.
    EXPECT_EQ(static_cast<int>(dot["greenMultipler"].get<double>() * 255), 0x7F);
    // The label at 12 lasts for the rest of the 20 frames, which is 8.
    EXPECT_EQ(layers[1]["keyframes"][1], nlohmann::json({{"index", 12}, {"duration", 8}, {"label", "hit"}}));
    EXPECT_EQ(document["textureGroups"][0]["atlases"][0]["textures"][1]["symbol"], "odd name ");
}

TEST_F(AnimationSource, AFaultNamesItsFileAndLine) {
    // Lines count from 1. A movie of 5 frames ends at frame 4, so a label at 5 is refused, and an
    // unclosed block is reported at the line that opens it.
    const std::pair<std::string, std::string> cases[] = {
        {"movie m 5\n put nothing", "test.anim:2: no picture or symbol is called 'nothing'"},
        {"movie m 5\n layer a dot\n 0 ref=nothing", "test.anim:3: no picture or symbol"},
        {"movie m 5\n layer a dot\n 0 x=1 wobbly", "test.anim:3: unknown word 'wobbly'"},
        {"movie m 5\n put dot x=$far", "test.anim:2: unknown variable"},
        {"movie m 5\n label 5 late", "test.anim:2: the label 'late'"},
        {"movie m 5\nstatic s m", "test.anim:2: a static symbol cannot show a movie"},
        {"static a b\nstatic b a", "shows itself"},
        {"static a dot\nstatic a dot", "test.anim:2: 'a' is already defined"},
        {"for n in 1 2\n static a$n dot", "test.anim:1: this block has no 'end'"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { read(fault.first); }, ThrowsMessage<SourceError>(HasSubstr(fault.second)));
    }
}

} // namespace
} // namespace pelmora::assets
