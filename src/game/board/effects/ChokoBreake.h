#pragma once

#include "framework/util/SimpleCache.h"
#include "game/board/GameLocation.h"
#include "game/board/effects/TileTrace.h"

namespace pelmora {

class Image;
class Movie;

/// A layer of chocolate peeling off and flying away. A board builds these in advance and uses them again and again.
class ChokoBreake : public View {
public:
    using Pool = SimpleCache<ChokoBreake>;

    struct Kind {
        const char* movie;
        const char* chip;
        std::shared_ptr<Pool> GameLocation::*pool;
    };

    static constexpr Kind ChokoBreakeOne{"match1Back_animMc", "match1Back", &GameLocation::backTileOne};
    static constexpr Kind ChokoBreakeTwo{"match2Back_animMc", "match2Back", &GameLocation::backTileTwo};

    static std::shared_ptr<Pool> makePool(Kind kind);

    explicit ChokoBreake(Kind kind) : _kind(kind) {}

    void setPos(Point pos);
    void play();
    void step() override;

    /// Returns the effect to its pool.
    void destroy() override;

protected:
    void build() override;

private:
    void onMovieEnd();

    const Kind _kind;
    std::shared_ptr<Movie> _movie;
    std::shared_ptr<Image> _chip;
    Toss _toss;
    double _turnPerStep = 0;
};

} // namespace pelmora
