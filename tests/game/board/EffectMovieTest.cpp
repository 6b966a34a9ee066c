#include "game/board/effects/EffectMovie.h"

#include "animation/MovieCreators.h"
#include "display/Display.h"
#include "support/GameTest.h"

namespace pelmora {
namespace {

using EffectMovieTest = GameTest;

// Some rules wait for a movie's end, so a game that nobody watches must not run to another time.
TEST_F(EffectMovieTest, EndsWithTheRealMovieAndCatchesUpWhenLookedAt) {
    boot();
    for (const char* symbol : {"match_Tile1", "bomb2_start", "coloredbomb_and_coloredbomb3"}) {
        bool hasRealEnded = false;
        bool hasEnded = false;
        const auto real = ImageUtil::createOnePlayMovie(symbol, app().animLib, {}, false, [&] { hasRealEnded = true; });
        globalClock().add(real);
        const auto lazy = EffectMovie::playOnce(symbol, globalClock(), [&] { hasEnded = true; });

        host().runFrames(9);
        EXPECT_TRUE(lazy->bounds() == real->bounds()) << symbol;
        EXPECT_TRUE(host().runUntil([&] { return hasEnded || hasRealEnded; }, 5));
        EXPECT_TRUE(hasEnded && hasRealEnded) << symbol;
    }
}

} // namespace
} // namespace pelmora
