#pragma once

#include "game/app/View.h"
#include "game/board/Cell.h"

namespace pelmora {

class Image;

/// One cell of the board: its checkered square and up to two layers of chocolate.
class BackTile : public View {
public:
    /// Without `adding` the display is left for the caller to place.
    explicit BackTile(Cell place, bool adding = true) : cell(place), _adding(adding) {}

    /// Shows the chocolate of `matchNum`.
    void init();

    /// Takes one layer off. The last one counts for the chocolate goal.
    void makeMatch();

    const Cell cell;
    /// Layers of chocolate.
    int matchNum = 0;

protected:
    void build() override;

private:
    const bool _adding;
    std::shared_ptr<Image> _chocolate;
};

} // namespace pelmora
