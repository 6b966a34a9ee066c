#pragma once

#include "game/app/View.h"
#include "game/board/tutorial/TipFactory.h"

namespace pelmora {

/// A tutorial tip: a text above the board, darkness over all but a few cells, and arrows on the swap to make.
class Tip : public View {
public:
    explicit Tip(const TipKind& tipKind) : kind(tipKind) {}

    /// Starts the closing. At its end the tip destroys itself and sends `goneEvent`.
    void destroyTip();
    void destroy() override;

    const TipKind& kind;

    EventSender<Tip> goneEvent{this};

protected:
    void build() override;

private:
    void createDarkSquares();
    void createPanel();
    void createArrows(Cell from, Cell to);
    void createButtons();
    void swing(DisplayObject& arrow, double x, double backX);
    static void onClose();

    // `content`, on the tile layer, holds all but the panel.
    std::shared_ptr<Sprite> _darkness;
    std::shared_ptr<Sprite> _arrows;
    std::shared_ptr<Sprite> _panel;
};

} // namespace pelmora
