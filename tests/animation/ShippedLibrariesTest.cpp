/*
 * Loads each of five symbol libraries with its texture atlas, builds everything they define and
 * plays the movies to their end. Each pass waits for the atlas before it reads the library's JSON,
 * since the library is built from both. Problems noted along the way are checked once, after the
 * last library.
 */
#include "LibraryFixture.h"
#include "display/AssetManager.h"

namespace pelmora {
namespace {

using ShippedLibrariesTest = LibraryFixture;

TEST_F(ShippedLibrariesTest, EverySymbolCanBeMadeAndPlayedThrough) {
    for (const auto& [file, atlasName] : {std::pair{"library", "common"},
                                          {"loadingLib", "loading"},
                                          {"mainMenu/library", "menu"},
                                          {"levelPackLib", "levelpack"},
                                          {"historyLib", "story"}}) {
        SCOPED_TRACE(file);
        const auto assets = make<AssetManager>();
        assets->enqueue(fmt::format("assets/4x/{}", atlasName));
        assets->loadQueue([] {});
        const auto loadedAtlas = [&, name = atlasName] { return assets->getTextureAtlas(name); };
        ASSERT_TRUE(host.runUntil([&] { return loadedAtlas() != nullptr; }));
        const auto library = LibraryLoaderSeparetly::loadLibraryText(
            platform().storage->application().read(fmt::format("assets/{}.json", file)).value(), loadedAtlas());

        for (const std::string& symbol : library->staticMovieSymbols()) {
            EXPECT_FALSE(library->createStaticMovie(symbol)->quads().empty()) << symbol;
        }
        for (const std::string& symbol : library->movieSymbols()) {
            const auto played = ImageUtil::createOnePlayMovie(symbol, library);
            // A movie of N frames needs N - 1 steps to reach its last frame, so one with a single
            // frame gets no step and must already have stopped.
            for (int frame = 1; frame < played->numFrames(); ++frame) {
                played->advanceTime(FRAME_TIME);
            }
            EXPECT_FALSE(played->isPlaying()) << symbol;
        }
    }
    EXPECT_THAT(problems(), testing::IsEmpty());
}

} // namespace
} // namespace pelmora
