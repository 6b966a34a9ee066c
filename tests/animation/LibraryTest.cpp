/*
 * Checks how descriptions are parsed, written back and turned into a library. Some tests stop at
 * the molds, which mirror the JSON, and compare their fields or output. Others load a library on
 * the fixture's atlas and look at its symbols, its images and the errors it throws.
 */
#include "LibraryFixture.h"
#include "animation/mold/Files.h"
#include "animation/mold/LibraryMold.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

using LibraryTest = LibraryFixture;

TEST_F(LibraryTest, ABadDescriptionNamesItsFault) {
    EXPECT_FAILS_WITH(KeyframeMold::fromJSON(json::parse(R"({"index":0})")),
                      R"(Required field 'duration' not present in {"index":0})");

    // Each row is a JSON pointer, the value to put there and the full message. The value goes into
    // a fresh description in which "a" refers to "b", so every row has a single fault.
    const std::vector<std::tuple<std::string, json, std::string>> faults{
        {"/frameRate", 0, "Field 'frameRate' must be above 0, not 0"},
        {"/movies", nullptr, "Field 'movies' must be an array, not null"},
        {"/movies/0/layers/0", nullptr, "Required field 'name' not present in null"},
        {"/movies/0/layers/0/keyframes/0/loc", json::array({1}), "Field 'loc' must be an array of 2 numbers"},
        {"/movies/0/layers/0/keyframes/0/duration", 2e9, "Movie 'a' has 2000000000 frames, more than 1000000"},
        {"/movies/1/layers/0/keyframes/1/duration", 0, "Label 'end' of movie 'b' lies on frame 1, outside 0-0"},
        {"/movies/1/layers/0/keyframes/0/ref", "a", "Movies refer to each other in a cycle: a -> b -> a"},
    };
    for (const auto& [path, value, message] : faults) {
        json description = document({movie("a", {R"({"ref": "b"})"}), movie("b", {R"({}, {"label": "end"})"})});
        description[json::json_pointer(path)] = value;
        EXPECT_FAILS_WITH(LibraryLoaderSeparetly::loadLibrary(description, atlas), message);
    }
}

// Each flag has its own idea of true: the number 1 does not set isNamespaced, the text "yes" does
// set isSampleMovie, and a null leaves isStaticMovie off. A layer's flipbook key counts even when
// its value is false.
TEST_F(LibraryTest, FlagsFollowTheirOwnRules) {
    json description = document({movie("a", {"{}"})});
    description.update({{"isNamespaced", 1}, {"textureFormat", ""}});
    description["movies"][0].update({{"isStaticMovie", nullptr}, {"isSampleMovie", "yes"}});
    description["movies"][0]["layers"][0]["flipbook"] = false;
    const LibraryMold mold = LibraryMold::fromJSON(description);
    EXPECT_FALSE(mold.isNamespaced);
    EXPECT_EQ(mold.textureFormat, "png");
    EXPECT_FALSE(mold.movies[0].isStaticMovie);
    EXPECT_TRUE(mold.movies[0].isSampleMovie);
    EXPECT_TRUE(mold.movies[0].flipbook());
}

TEST_F(LibraryTest, AMoldWritesBackWhatItReadWithPositionsMultiplied) {
    const MovieMold mold = MovieMold::fromJSON(
        movie("a", {R"({"ref": "dot", "loc": [100, 41], "pivot": [10, 10], "scale": [2, 2], "alpha": 0.33336,
                        "visible": false, "redMultipler": 0.5}, {"loc": [1, 1], "label": "x"})"},
              "isStaticMovie"));
    // Scaling halves loc and pivot but not scale, and alpha is written with four decimals. The
    // second keyframe has no ref, so its loc is not written at all. The missing tint is written as
    // white.
    EXPECT_EQ(mold.scale(0.5).layers[0].toJSON(), json::parse(R"({"name": "layer0", "keyframes": [
        {"index": 0, "duration": 1, "ref": "dot", "loc": [50, 20.5], "pivot": [5, 5], "scale": [2, 2], "alpha": 0.3334,
         "visible": false, "redMultipler": 0.5, "tintColor": "0xFFFFFF"},
        {"index": 1, "duration": 1, "label": "x"}]})"));
    // Still shows 100,41, because scale() returns a new mold and leaves this one as it was.
    EXPECT_EQ(
        mold.toXML(),
        R"(<movie name="a" isStaticMovie="true"><layer name="layer0"><kf alpha="0.3334" duration="1" loc="100,41" )"
        R"(pivot="10,10" redMultipler="0.5" ref="dot" scale="2,2" tintColor="0xFFFFFF" visible="false"/>)"
        R"(<kf duration="1" label="x"/></layer></movie>)");
}

TEST_F(LibraryTest, TheScaleChoosesTheGroupAndDividesTheOrigins) {
    // The larger group comes first, so the choice cannot rest on their order. A wish for 4 is more
    // than either offers and gets the 2; a wish for 0 gets the 1.
    LibraryMold mold{.textureGroups = {{.scaleFactor = 2}, {.scaleFactor = 1}}};
    for (const auto& [wanted, chosen] : {std::pair{0, 1}, {1, 1}, {2, 2}, {4, 2}}) {
        EXPECT_EQ(mold.bestTextureGroupForScaleFactor(wanted)->scaleFactor, chosen);
    }
    // Only the file's own name counts, not its folder's, and the mark must stand right before the
    // extension and hold a number. Otherwise the scale is 1.
    for (const auto& [file, scale] : {std::pair{"a.png", 1}, {"b@3x/a@4x", 4}, {"a@2x.b.png", 1}, {"a@x.png", 1}}) {
        EXPECT_EQ(AtlasMold::extractScaleFactor(file), scale) << file;
    }
    EXPECT_EQ(Files::getDotSuffix("a.b.PNG?v=1"), "png");

    json description = document({});
    description["textureGroups"][0]["atlases"][0]["file"] = "atlas@2x.png";
    // The origin of "bar" shrinks from (20, 10) to (10, 5), while its size stays 40 by 20.
    EXPECT_THAT(LibraryLoaderSeparetly::loadLibrary(description, atlas, 0.5)->createImage("bar")->bounds(),
                IsRect(-10, -5, 40, 20));
}

TEST_F(LibraryTest, SymbolsAreOfOneKindEach) {
    // Carries both flags; the checks below show that it counts as a static movie.
    json both = movie("still", {"{}"}, "isStaticMovie");
    both["isSampleMovie"] = true;
    // The movie "bar" shares its name with a texture and wins, so "bar" is missing from the image
    // symbols.
    const auto library = load({movie("bar", {"{}"}), both, movie("sample", {"{}"}, "isSampleMovie")});
    EXPECT_THAT(library->imageSymbols(), ElementsAre("dot", "lost"));
    EXPECT_THAT(library->movieSymbols(), ElementsAre("bar"));
    EXPECT_TRUE(library->containsStaticMovie("still"));
    EXPECT_FALSE(library->containsAnimation("sample"));
    EXPECT_FAILS_WITH(library->createMovie("still"), "still is not a Movie");
    EXPECT_FAILS_WITH(library->createImage("still"), "still is not an Image");
    EXPECT_FAILS_WITH(library->createMovie("none"), "No such id 'none'");
    // A known symbol without a texture gives an empty image and a noted problem, not an exception.
    EXPECT_EQ(library->createImage("lost")->texture(), nullptr);
    EXPECT_THAT(problems(), ElementsAre("missing symbol: none", "missing texture: lost"));
}

TEST_F(LibraryTest, MoviesOutliveTheirLibrary) {
    auto library = load({movie("m", {R"({"ref": "dot", "duration": 10})"})});
    const auto survivor = library->createMovie("m");
    library->dispose();
    EXPECT_FAILS_WITH(library->createMovie("m"), "This LibraryKapra has been disposed");
    EXPECT_FAILS_WITH(library->dispose(), "This LibraryKapra has been disposed");
    // Drops the last reference held here, so the movie must play on by itself; 0.1 seconds at 30
    // frames a second make 3 frames.
    library = nullptr;
    survivor->advanceTime(0.1);
    EXPECT_EQ(survivor->frame(), 3);
    // The atlas was handed in from outside, so disposing the library leaves its picture alone.
    EXPECT_NE(atlas->texture()->picture(), nullptr);
}

} // namespace
} // namespace pelmora
