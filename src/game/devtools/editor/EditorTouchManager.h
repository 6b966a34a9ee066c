#pragma once

#include "game/app/Controller.h"
#include "game/board/Cell.h"

namespace pelmora {

class DisplayObject;
struct Touch;

/// Finds the editor's cell under the finger, when it goes down and at each of its moves.
class EditorTouchManager : public Controller {
public:
    EventSender<EditorTouchManager, Cell> newSelectedTileEvent{this};

    void destroy() override;

protected:
    void build() override;

private:
    void onTouch(DisplayObject* layer, const Touch& touch);
};

} // namespace pelmora
