/*
 * Plays library movies at a place on the board and has the effect destroyed when the last one
 * ends. `build` sets up the content on one of two layers, after which the subclasses start their
 * movies through the shared play methods. An effect shows one movie at a time, held in `_movie`,
 * and ends by setting its destroy flag.
 */
#include "game/board/effects/BoardEffects.h"

#include "game/board/BoardArt.h"
#include "game/board/BoardContext.h"
#include "game/board/LevelLayers.h"
#include "game/board/effects/EffectMovie.h"

namespace pelmora {

void BoardEffect::build() {
    View::build();
    const LevelLayers& board = *layers();
    if (_layer == Layer::Effect) {
        createContent(board.effect, _pos);
    } else {
        // The place is given on the tile layer, so it is converted to the coordinates of the bombs
        // layer.
        createContent(board.bombs, board.tile->matrixTo(board.bombs.get()).apply(_pos));
    }
    content->setScale(blockScale());
}

void BoardEffect::playOnce(std::string_view animation, Callback onEnd) {
    show(EffectMovie::playOnce(animation, gameClock(), weakly(this, std::move(onEnd))));
}

void BoardEffect::playInLoop(std::string_view animation) {
    show(EffectMovie::playInLoop(animation, gameClock()));
}

void BoardEffect::playLast(std::string_view animation) {
    playOnce(animation, [this] {
        EffectMovie::drop(_movie);
        setShouldDestroy(true);
    });
}

void BoardEffect::show(std::shared_ptr<EffectMovie> movie) {
    // The old movie must go before the pointer is overwritten, or it would stay on the clock and
    // on the board.
    EffectMovie::drop(_movie);
    _movie = content->addChild(std::move(movie));
}

void BoardEffect::destroy() {
    EffectMovie::drop(_movie);
    View::destroy();
}

void TileDisappearing::build() {
    BoardEffect::build();
    MemoryTracker::track(*this, "TileDisappearing");
    playLast("match_Tile" + std::to_string(_colorNum));
}

void DropHideHide::build() {
    BoardEffect::build();
    playSound(Sound::NutDropDown_Snd);
    playLast("dropDown1_sampleAnim");
}

std::string_view Explosion::getAnimationName() const {
    // In the order of `Blast`. The library does spell the second one so.
    static constexpr std::array ANIMATIONS{
        "bomb1_animation",        "bom2_animation",         "bomb3_animation",        "bomb1_plus_1_animation",
        "bomb1_plus_2_animation", "bomb2_plus_2_animation", "bomb1_plus_3_animation", "bomb2_plus_3_animation",
    };
    // The enum value is the index, so both lists must keep the same order: `BombPlBombExplosion`
    // is 3 and gives "bomb1_plus_1_animation".
    return ANIMATIONS.at(static_cast<std::size_t>(_blast));
}

void Explosion::build() {
    BoardEffect::build();
    playLast(getAnimationName());
}

void MegaColorColorExplosion::build() {
    BoardEffect::build();
    playOnce("coloredbomb_and_coloredbomb1", [this] { playInLoop("coloredbomb_and_coloredbomb2"); });
}

void MegaColorColorExplosion::onEndPhaseEffect(Callback call) {
    // This replaces whichever phase is playing. If that is still the first, its movie leaves the
    // clock and so does not start the loop.
    playOnce("coloredbomb_and_coloredbomb3", [this, call = std::move(call)] {
        setShouldDestroy(true);
        call();
    });
}

} // namespace pelmora
